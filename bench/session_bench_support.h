// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An editor session without a window, on a data folder of the benchmark's own.

#include "editor/editor_view.h"
#include "platform/qt_platform.h"

#include <QString>

#include <utility>

class NoView : public EditorView {
public:
    void show_item_lists() override {}
    void show_scheme() override {}
    void load_panel_icon() override {}
    void show_background_loader() override {}
    void apply_language_texts() override {}
    void show_history() override {}
};

class DataFolderPlatform : public QtPlatform {
public:
    explicit DataFolderPlatform(QString folder) : folder_(std::move(folder)) {}
    QString program_folder() override { return folder_; }

private:
    QString folder_;
};
