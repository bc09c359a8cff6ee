#pragma once

#include <QString>

// Picks the English or the Spanish form of a user-visible text by the interface language
// (`Idioma`: 0 English, anything else Spanish). Both texts are UTF-8 source literals.
inline QString ui_text(int idioma, const char* english, const char* spanish) {
    return QString::fromUtf8(idioma == 0 ? english : spanish);
}
