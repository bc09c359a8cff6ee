// SPDX-License-Identifier: GPL-3.0-or-later
#include "themes/built_in_themes.h"

#include <QtGlobal>

#include <array>

namespace {

// The names are translated where they are shown, in the "BuiltInTheme" context.
constexpr std::array<BuiltInTheme, 10> kThemes{{
    {"classic", QT_TRANSLATE_NOOP("BuiltInTheme", "Classic")},
    {"graphite", QT_TRANSLATE_NOOP("BuiltInTheme", "Graphite")},
    {"daylight", QT_TRANSLATE_NOOP("BuiltInTheme", "Daylight")},
    {"deep-blue", QT_TRANSLATE_NOOP("BuiltInTheme", "Deep Blue")},
    {"amber", QT_TRANSLATE_NOOP("BuiltInTheme", "Amber")},
    {"jungle", QT_TRANSLATE_NOOP("BuiltInTheme", "Jungle")},
    {"crimson", QT_TRANSLATE_NOOP("BuiltInTheme", "Crimson")},
    {"high-contrast", QT_TRANSLATE_NOOP("BuiltInTheme", "High Contrast")},
    {"color-blind-safe", QT_TRANSLATE_NOOP("BuiltInTheme", "Color-Blind Safe")},
    {"linux-steam-deck", QT_TRANSLATE_NOOP("BuiltInTheme", "Linux And Steam Deck")},
}};

} // namespace

// The span views the static array, so it stays valid for the whole run and keeps the ten themes in
// the array's order.
std::span<const BuiltInTheme> built_in_themes() {
    return kThemes;
}

// Latin-1 is enough because each id is lower-case ASCII: "deep-blue" gives ":/themes/deep-blue",
// with no slash at the end, so a file path needs "/" and the file name appended.
QString built_in_theme_folder(const BuiltInTheme& theme) {
    return QStringLiteral(":/themes/") + QString::fromLatin1(theme.id);
}
