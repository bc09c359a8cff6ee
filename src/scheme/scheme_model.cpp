// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme/scheme_model.h"

#include "scheme/scheme_text.h"

// Puts the factory lines of `file` into its working list, leaving the item tables untouched.
void SchemeModel::restore_factory_lines(SchemeFile file) {
    lines_of(file).lines = file == SchemeFile::Tracker ? factory_tracker_lines() : factory_client_lines();
}
