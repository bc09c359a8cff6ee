// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/scheme_versions.h"
#include "scheme/scheme_model.h"

#include <QImage>
#include <QList>
#include <QWidget>

#include <memory>
#include <optional>

class EditorSession;
class PreviewPane;
class QLabel;
class QListWidget;
class QPushButton;

// The picture of the menu scene as `model` paints it, drawn on `pane` as the command line's
// render draws it (fonts, colours, fonts again), scaled to `size`.
QImage version_picture(PreviewPane& pane, const SchemeModel& model, QSize size);

// The History window (the main window's "History" button): the versions of the open game's scheme
// files, newest first, each with its date and time in the interface language's format, a mark on
// the original and a picture of the menu scene as that pair paints it. Restore puts the chosen
// pair back into the game (EditorSession::restore_version); Open Folder shows its folder. A
// version that no longer reads is listed with its fault and cannot be restored.
//
// The window opens at once; the pictures are drawn afterwards, one per turn of the event loop
// (the preview is made of widgets, which live on the GUI thread only).
class HistoryWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kPictureSize{200, 150};

    // A parentless window (see open_dialog). `background` and `panel_icon` are what the main
    // window's preview shows, so the pictures look as the editor would show each pair.
    HistoryWindow(EditorSession& session, const QImage& background, const QImage& panel_icon);
    ~HistoryWindow() override;

    // Lists the versions as they are now and starts drawing their pictures.
    void list_versions();

    QListWidget* version_list() const { return list_; }
    QPushButton* restore_button() const { return restore_button_; }
    QPushButton* open_folder_button() const { return open_folder_button_; }
    QPushButton* close_button() const { return close_button_; }
    // Whether every listed version has its picture (or its fault) by now.
    bool pictures_drawn() const { return next_picture_ >= entries_.size(); }

signals:
    // The last picture of the list was drawn.
    void all_pictures_drawn();

private:
    struct Entry {
        SchemeVersion version;
        std::optional<SchemeModel> model; // nothing when the version no longer reads
        QString fault;                    // why it no longer reads
    };

    void draw_next_picture();
    void schedule_next_picture();
    void update_buttons();
    void restore_chosen();
    void open_chosen_folder();
    const Entry* chosen() const;
    QString entry_text(const Entry& entry) const;

    EditorSession& session_;
    QImage background_;
    QImage panel_icon_;
    std::unique_ptr<PreviewPane> pane_; // made for the first picture
    QList<Entry> entries_;
    qsizetype next_picture_ = 0;
    int listing_ = 0; // counts listings, so that a picture scheduled for an older list is dropped

    QLabel* caption_ = nullptr;
    QListWidget* list_ = nullptr;
    QPushButton* restore_button_ = nullptr;
    QPushButton* open_folder_button_ = nullptr;
    QPushButton* close_button_ = nullptr;
};
