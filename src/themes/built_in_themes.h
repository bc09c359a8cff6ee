// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <span>

// The themes that come with the program. Each is a scheme pair written by Paletrix itself
// (assets/themes/<id>/TrackerScheme.res and ClientScheme.res), compiled into the program as
// resources under ":/themes/<id>/".
struct BuiltInTheme {
    const char* id;   // the folder name: lower case, no spaces ("deep-blue")
    const char* name; // the name shown, in English; translated in the "BuiltInTheme" context
};

// The date in the header of every built-in theme's scheme files (the date Save writes there, in
// the short form of an English system): the files are made by tools/make_themes, never saved by
// hand, so their bytes stay the same from one run of the tool to the next.
inline constexpr char kBuiltInThemeDate[] = "12/14/26";

// Every built-in theme, in the order the Themes window lists them.
std::span<const BuiltInTheme> built_in_themes();

// The resource folder holding the theme's two scheme files: ":/themes/<id>".
QString built_in_theme_folder(const BuiltInTheme& theme);
