// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/language.h"

// English is the fallback after the switch, so any value not listed also gives "en".
QString language_code(Language language) {
    switch (language) {
    case Language::Spanish:
        return QStringLiteral("es");
    case Language::Russian:
        return QStringLiteral("ru");
    case Language::BrazilianPortuguese:
        return QStringLiteral("pt_BR");
    case Language::English:
        break;
    }
    return QStringLiteral("en");
}

Language language_of_locale(const QString& locale_name) {
    // "pt_BR.UTF-8@euro": the language is the part before '_', '-', '.' or '@'.
    qsizetype end = 0;
    // Only leading letters are kept. Example: "pt_BR.UTF-8" gives "pt", "RU" is lowered to "ru",
    // and "C" gives "c", which falls through to English, as an empty name does.
    while (end < locale_name.size() && locale_name.at(end).isLetter())
        ++end;
    const QString language = locale_name.left(end).toLower();
    if (language == QLatin1String("es"))
        return Language::Spanish;
    if (language == QLatin1String("ru"))
        return Language::Russian;
    // Every Portuguese locale, pt_PT as well, maps to Brazilian Portuguese.
    if (language == QLatin1String("pt"))
        return Language::BrazilianPortuguese;
    return Language::English;
}

// As in language_code, any value not listed gives English.
QString language_native_name(Language language) {
    switch (language) {
    case Language::Spanish:
        return QStringLiteral("Español");
    case Language::Russian:
        return QStringLiteral("Русский");
    case Language::BrazilianPortuguese:
        return QStringLiteral("Português (Brasil)");
    case Language::English:
        break;
    }
    return QStringLiteral("English");
}
