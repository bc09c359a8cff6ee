// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

// The interface language. config.dat stores English as "0" and Spanish as "1" (as every build
// has), and the languages added later by their code, "ru" and "pt_BR".
enum class Language { English, Spanish, Russian, BrazilianPortuguese };

inline constexpr std::array<Language, 4> kLanguages{Language::English, Language::Spanish, Language::Russian,
                                                    Language::BrazilianPortuguese};

// The language's code as Qt names translations and locales: "en", "es", "ru", "pt_BR".
QString language_code(Language language);
// The language of a locale name ("ru_RU", "pt_BR", "es_AR.UTF-8", "C"): one of ours when it is one,
// else English. Portuguese counts as Brazilian Portuguese, the only Portuguese the program has.
Language language_of_locale(const QString& locale_name);
// The language's own name for itself, as the language dialog lists it.
QString language_native_name(Language language);
