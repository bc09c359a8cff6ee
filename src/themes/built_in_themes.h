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

// Every built-in theme, in the order the Themes window lists them.
std::span<const BuiltInTheme> built_in_themes();

// The resource folder holding the theme's two scheme files: ":/themes/<id>".
QString built_in_theme_folder(const BuiltInTheme& theme);
