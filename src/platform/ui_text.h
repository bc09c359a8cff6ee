#pragma once

#include "platform/language.h"

#include <QString>

// Picks the English or the Spanish form of a user-visible text by the interface language. Both
// texts are UTF-8 source literals.
inline QString ui_text(Language language, const char* english, const char* spanish) {
    return QString::fromUtf8(language == Language::English ? english : spanish);
}
