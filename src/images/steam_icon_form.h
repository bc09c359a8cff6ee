#pragma once

#include "scheme/scheme_items.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

class PictureBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SchemeSession;
class PreviewPanel;

// SteamIconForm: the dialog that replaces the game's panel icon
// (platform\resource\icon_steam.tga and icon_steam_disabled.tga) with the
// program's default icon or with any picture shrunk to 16x16, drawn opaque or
// with one colour showing the panel's background colour instead. A small panel
// on a copy of the preview's background shows the working icon as it will look.
class SteamIconForm : public QWidget {
    Q_OBJECT
public:
    // A parentless dialog for `main_window` (see open_dialog). `load_panel_icon` is
    // the main window's icon loading, run after Save.
    SteamIconForm(SchemeSession& session, QWidget& main_window, std::function<void()> load_panel_icon);

    // Opens the dialog without blocking: starts from Default and Opaque with the
    // default icon, copies 186x153 pixels of `background` from (42, 0) as its own
    // background, and gives its panel the colours, font and drop shadow of
    // `preview_panel`.
    void show_for(const QImage& background, const PreviewPanel& preview_panel);

    // The transparent colour: the swatch's colour.
    OleColor transparent_color() const { return transparent_; }
    // The icon Save writes and the panel shows: Picture5 when Opaque, Picture6
    // when Transparent.
    const PictureBox& icon_source() const;

    // Controls, named as in the window's design.
    QWidget* Frame1 = nullptr;
    QRadioButton* Option1[2] = {};   // Default, Custom
    QLineEdit* Text1 = nullptr;      // the chosen picture file
    QPushButton* Command1 = nullptr; // "..."
    QWidget* Frame2 = nullptr;
    PictureBox* Picture1 = nullptr; // the background copy
    PreviewPanel* elpanel1 = nullptr;
    QRadioButton* Option2[2] = {}; // Opaque, Transparent
    QWidget* Frame3 = nullptr;
    QLabel* Label1 = nullptr;
    PictureBox* Picture2 = nullptr;  // the transparent colour swatch
    QPushButton* Command4 = nullptr; // PICK toggle (a button that stays down)
    PictureBox* Picture5 = nullptr;  // the working icon
    QPushButton* Command2 = nullptr; // Cancel
    QPushButton* Command3 = nullptr; // Save
    PictureBox* Picture3 = nullptr;  // the default icon (hidden)
    PictureBox* Picture4 = nullptr;  // the user's picture at full size (hidden)
    PictureBox* Picture6 = nullptr;  // the working icon with the transparent colour replaced (hidden)

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void set_texts();
    void take_default_icon();
    void take_user_picture();
    void refresh_preview();
    // Loads a picture file into Picture4; false (after a message) when it is no
    // picture.
    bool load_picture(const QString& path);
    void set_transparent_color(OleColor color);
    void option1_click(int index);
    void option2_click(int index);
    void command1_click();
    void command2_click();
    void command3_click();

    SchemeSession& session_;
    QWidget& main_window_;
    std::function<void()> load_the_icon_;
    OleColor transparent_ = 0;
};
