// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheme/scheme_model.h"
#include "themes/theme_library.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class EditorSession;
class PreviewPane;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// What the Themes window shows of a theme once it is drawn: the picture of its menu scene and
// the least contrast of its texts. Kept by the main window across openings of the window.
struct ThemeLook {
    QImage picture;
    double least_contrast = 21;
};

// The looks drawn so far, each under the theme's folder, its files' date and the background and
// panel icon it was drawn over: a second opening of the window draws nothing again.
class ThemeLooks {
public:
    const ThemeLook* find(const QString& key) const;
    void store(const QString& key, ThemeLook look);
    // How many looks were drawn since the program started.
    int drawn() const { return drawn_; }

private:
    QHash<QString, ThemeLook> looks_;
    int drawn_ = 0;
};

// The Themes window (the main window's "Themes..." button): a grid of the built-in themes and the
// player's own, each with a picture of its menu scene, its name and a mark saying how readable
// its texts are. Choosing a theme shows it at once in the main window's preview; Apply (the
// button, a double click or Enter) takes it into the editor as one undo step, as an import does;
// Cancel, Escape or the close box put the preview back as it was. Import takes a theme file from
// outside (and keeps a copy among the player's own); Remove deletes one of the player's own.
//
// The window opens at once with the names; the pictures are drawn afterwards, one per turn of the
// event loop (the preview is made of widgets, which live on the GUI thread only).
class ThemesWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kPictureSize{160, 120};

    // A parentless window (see open_dialog). `preview` is the main window's, where a chosen theme
    // is shown; `show_document` puts the editor's own scheme back into it. `background` and
    // `panel_icon` are what the preview shows, so the pictures look as the editor would show each
    // theme.
    ThemesWindow(EditorSession& session, PreviewPane& preview, std::function<void()> show_document,
                 ThemeLooks& looks, const QImage& background, const QImage& panel_icon);
    ~ThemesWindow() override;

    // Lists the themes as they are now and starts drawing the pictures not drawn yet.
    void list_themes();

    QListWidget* theme_list() const { return list_; }
    QPushButton* apply_button() const { return apply_button_; }
    QPushButton* cancel_button() const { return cancel_button_; }
    QPushButton* import_button() const { return import_button_; }
    QPushButton* remove_button() const { return remove_button_; }
    // The theme listed in `row`.
    const ThemeEntry& theme(int row) const { return entries_.at(row).theme; }
    // Whether every listed theme has its picture (or its fault) by now.
    bool pictures_drawn() const { return next_picture_ >= entries_.size(); }

signals:
    // The last picture of the list was drawn.
    void all_pictures_drawn();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // However the window closes without Apply, the preview shows the editor's scheme again.
    void hideEvent(QHideEvent* event) override;

private:
    struct Entry {
        ThemeEntry theme;
        QString look_key; // where its look is kept in ThemeLooks
        bool loaded = false;
        std::optional<SchemeModel> model; // nothing when the theme cannot be used
        QString fault;                    // why it cannot be used
    };

    Entry& load(int row);
    QString look_key(const ThemeEntry& theme) const;
    void draw_next_picture();
    void schedule_next_picture();
    void show_look(int row, const ThemeLook& look);
    void show_fault(int row);
    void chosen_changed();
    // The preview shows the editor's scheme again, if it showed a theme.
    void stop_previewing();
    void apply_chosen();
    void remove_chosen();
    void import_from_file();
    void update_buttons();
    Entry* chosen();
    QString shown_name(const ThemeEntry& theme) const;

    EditorSession& session_;
    PreviewPane& preview_;
    std::function<void()> show_document_;
    ThemeLooks& looks_;
    QImage background_;
    QImage panel_icon_;
    std::unique_ptr<PreviewPane> pane_; // made for the first picture
    QList<Entry> entries_;
    qsizetype next_picture_ = 0;
    int listing_ = 0;        // counts listings, so that a picture scheduled for an older list is dropped
    bool previewing_ = false; // the main window's preview shows a theme, not the editor's scheme
    bool applied_ = false;

    QLabel* caption_ = nullptr;
    QListWidget* list_ = nullptr;
    QPushButton* apply_button_ = nullptr;
    QPushButton* cancel_button_ = nullptr;
    QPushButton* import_button_ = nullptr;
    QPushButton* remove_button_ = nullptr;
};
