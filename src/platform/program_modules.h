// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The program's optional parts: Qt plugins shipped with the program that hold what most starts
// never use (the song player with Qt Multimedia, the zip archive code with libzip), so that their
// libraries are not loaded, relocated and kept in memory by every start. A module is loaded the
// first time it is asked for and stays loaded until the program ends.
//
// Modules are looked for only in the program's own folders, never in the working folder or a
// folder named by the environment: beside the executable (the build folder, a portable copy,
// Windows), then in ../lib/paletrix/modules beside its bin folder (an install on Linux).
namespace program_modules {

// The root object of module `name` (a file name without "lib" or suffix, such as
// "paletrix_song_module"), or null when it cannot be found or loaded; last_error() then says why.
QObject* load(const QString& name);

// The module's interface (declared with Q_DECLARE_INTERFACE), or null as load().
template <typename Interface> Interface* load_as(const QString& name) {
    return qobject_cast<Interface*>(load(name));
}

// Why the last load of `name` failed; empty after a success.
QString last_error(const QString& name);

// The folders searched, in order.
QStringList folders();
// Adds a folder after the program's own (test programs live apart from the modules they use).
void add_folder(const QString& folder);

} // namespace program_modules
