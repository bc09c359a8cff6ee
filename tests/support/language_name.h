#pragma once

#include "platform/language.h"

#include <ostream>

// The language's name for test traces and gtest failure output.
inline const char* language_name(Language language) {
    return language == Language::English ? "English" : "Spanish";
}

inline void PrintTo(Language language, std::ostream* os) {
    *os << language_name(language);
}
