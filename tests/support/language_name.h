// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/language.h"

#include <ostream>

// The language's name for test traces and gtest failure output.
inline const char* language_name(Language language) {
    switch (language) {
    case Language::Spanish:
        return "Spanish";
    case Language::Russian:
        return "Russian";
    case Language::BrazilianPortuguese:
        return "BrazilianPortuguese";
    case Language::English:
        break;
    }
    return "English";
}

inline void PrintTo(Language language, std::ostream* os) {
    *os << language_name(language);
}
