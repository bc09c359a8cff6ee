#pragma once

#include <QString>

// Whether `executable_folder` is the bin folder of an installed copy of the program: a prefix
// (such as /usr or /usr/local) whose share/applications holds the program's desktop entry. An
// installed program never keeps its files beside itself, whoever runs it (root could write
// there); a copy in any other folder is a portable one.
bool is_installed_program_folder(const QString& executable_folder);
