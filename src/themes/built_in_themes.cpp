// SPDX-License-Identifier: GPL-3.0-or-later
#include "themes/built_in_themes.h"

#include <QtGlobal>

#include <array>

namespace {

// The names are translated where they are shown, in the "BuiltInTheme" context.
constexpr std::array<BuiltInTheme, 0> kThemes{{}};

} // namespace

std::span<const BuiltInTheme> built_in_themes() {
    return kThemes;
}

QString built_in_theme_folder(const BuiltInTheme& theme) {
    return QStringLiteral(":/themes/") + QString::fromLatin1(theme.id);
}
