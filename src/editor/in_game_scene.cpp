// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/in_game_scene.h"

#include "editor/mockup_shapes.h"
#include "editor/plain_label.h"
#include "images/builtin_picture.h"

#include <QPainter>

namespace {

// Team and title colours of the mock-ups' initial look. The colour repaint later finds elements by
// object name.
const QColor kTerroristRed(255, 0, 0);
const QColor kCounterTerroristBlue(128, 128, 255);
const QColor kTitleYellow(192, 192, 0);
const QColor kStripGreen(0, 255, 0);

// Makes a PictureBox at `geometry`'s top-left, filled with `colour` and named `name`. Its size is
// handed to set_outer_size_later rather than set now.
PictureBox* black_box(const QRect& geometry, const QColor& colour, QWidget* parent, const char* name) {
    auto* box = new PictureBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->move(geometry.topLeft());
    box->set_back_color(colour);
    box->set_outer_size_later(geometry.size());
    return box;
}

// Makes a PlainLabel with Latin-1 `text` at `geometry`, named `name`, in `font` and `colour`.
PlainLabel* label(const char* name, const char* text, const QRect& geometry, const QFont& font,
                  const QColor& colour, QWidget* parent) {
    auto* result = new PlainLabel(QString::fromLatin1(text), geometry, parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setFont(font);
    result->set_fore_color(colour);
    return result;
}

} // namespace

void set_shown(QWidget& widget, bool shown) {
    // Compares against the state relative to the parent, so a part inside a hidden scene still
    // counts as shown. Visibility and enabled state are changed only when they differ from
    // `shown`.
    if (widget.isVisibleTo(widget.parentWidget()) != shown)
        widget.setVisible(shown);
    if (widget.isEnabledTo(widget.parentWidget()) != shown)
        widget.setEnabled(shown);
}

InGameScene::InGameScene(QWidget* parent) : PictureBox(parent) {
    set_back_color(Qt::black);
    // The drawing (800x600) is made with the picture on it when the picture is decoded, the
    // mock-ups' when they are first painted or blended.
    set_outer_size_later(QSize(kWidth, kHeight));
    // Children created later are stacked above earlier siblings, so the command menu lies above
    // the scoreboard where they overlap.
    build_scoreboard();
    build_command_menu();
    // Both mock-ups start in the state set_shown(part, false) would give them.
    for (QWidget* part : {static_cast<QWidget*>(scoreboard_), static_cast<QWidget*>(command_menu_)}) {
        part->hide();
        part->setEnabled(false);
    }
    // The scene itself starts hidden and disabled as well.
    hide();
    setEnabled(false);
}

void InGameScene::decode_picture() {
    if (has_picture_)
        return;
    // The flag is set before reading, so showEvent, paintEvent and picture() each decode at most
    // once. A picture that fails to read is not tried again, and the surface stays as clear() left
    // it.
    has_picture_ = true;
    clear();
    const QImage picture = read_builtin_picture(QStringLiteral(":/images/in_game.png"));
    if (!picture.isNull()) {
        QPainter painter(&surface());
        // Drawn unscaled at the origin.
        painter.drawImage(0, 0, picture);
    }
    // Emitted even when the picture was null, so whatever waits on it is always released.
    emit picture_decoded();
}

const QImage& InGameScene::picture() {
    decode_picture();
    return surface();
}

void InGameScene::showEvent(QShowEvent* event) {
    // The picture is decoded before the base class handles the show.
    decode_picture();
    PictureBox::showEvent(event);
}

// A grab of the scene paints it without showing it: the picture and the mock-ups blended from it
// are made ready before the scene and then its children are painted.
void InGameScene::paintEvent(QPaintEvent* event) {
    decode_picture();
    PictureBox::paintEvent(event);
}

void InGameScene::build_scoreboard() {
    // At (122, 75) with size 555x450 on the 800x600 scene, the box leaves 122 and 123 pixels at
    // the sides and 75 above and below.
    scoreboard_ = black_box(QRect(122, 75, 555, 450), Qt::black, this, "scoreboard");
    // Drawn elements first: the labels and the highlighted strip lie above them.
    scoreboard_outline_ = new ShapeOutline(QRect(0, 0, 555, 450), QColor(192, 0, 0), scoreboard_);
    scoreboard_outline_->setObjectName(QStringLiteral("scoreboard_outline"));
    // At y 23, just under the title, which spans y 1 to 21.
    scoreboard_header_rule_ = new LineElement(QPoint(6, 23), QPoint(546, 23), QColor(192, 0, 0), scoreboard_);
    scoreboard_header_rule_->setObjectName(QStringLiteral("scoreboard_header_rule"));
    terrorist_team_rule_ = new LineElement(QPoint(5, 51), QPoint(545, 51), kTerroristRed, scoreboard_);
    terrorist_team_rule_->setObjectName(QStringLiteral("terrorist_team_rule"));
    counter_terrorist_team_rule_ =
        new LineElement(QPoint(6, 240), QPoint(546, 240), kTerroristRed, scoreboard_);
    counter_terrorist_team_rule_->setObjectName(QStringLiteral("counter_terrorist_team_rule"));

    const QFont title = preview_font(QStringLiteral("Verdana"), 9, true);
    const QFont row = preview_font(QStringLiteral("Verdana"), 8.25, true);
    scoreboard_title_ =
        label("scoreboard_title", "Counter-Strike", QRect(8, 1, 180, 21), title, kTitleYellow, scoreboard_);
    scoreboard_column_header_ = label("scoreboard_column_header", "Score   Deaths  Latency",
                                      QRect(360, 7, 191, 22), title, kTitleYellow, scoreboard_);
    // The row texts are fixed strings, padded with blanks so that their numbers fall under the
    // column header.
    terrorist_team_row_ =
        label("terrorist_team_row",
              "Terrorists     -    3 player                                                        4",
              QRect(5, 36, 423, 18), row, kTerroristRed, scoreboard_);
    terrorist_player_rows_[0] = label(
        "terrorist_player_rows[0]",
        "Un Esmokin                                                Bomb                   3            2 "
        "         12",
        QRect(12, 72, 525, 18), row, kTerroristRed, scoreboard_);
    terrorist_player_rows_[1] = label(
        "terrorist_player_rows[1]",
        "Vurro                                                         Dead                    0        "
        "    8          34",
        QRect(12, 90, 530, 18), row, kTerroristRed, scoreboard_);
    counter_terrorist_team_row_ =
        label("counter_terrorist_team_row",
              "Counter-Terrorists     -    3 player                                          3",
              QRect(6, 225, 423, 18), row, kCounterTerroristBlue, scoreboard_);
    counter_terrorist_player_rows_[0] =
        label("counter_terrorist_player_rows[0]",
              "Terminator                                                                           10       "
              "     0           6",
              QRect(13, 243, 522, 18), row, kCounterTerroristBlue, scoreboard_);
    counter_terrorist_player_rows_[1] =
        label("counter_terrorist_player_rows[1]",
              "Lets Rock !                                                  Dead                   2         "
              "   1          10",
              QRect(13, 261, 525, 18), row, kCounterTerroristBlue, scoreboard_);
    counter_terrorist_player_rows_[2] = label(
        "counter_terrorist_player_rows[2]",
        ":D                                                                Dead                   1     "
        "       8          60",
        QRect(13, 279, 530, 18), row, kCounterTerroristBlue, scoreboard_);

    // The strip lies between the terrorist rule at y 51 and the first player row at y 72.
    scoreboard_selection_ =
        black_box(QRect(5, 55, 541, 15), kStripGreen, scoreboard_, "scoreboard_selection");
    // Its geometry is relative to the strip: 5 + 7 puts its left edge at 12 in the scoreboard, the
    // same as the player rows.
    selected_player_row_ = label(
        "selected_player_row",
        "Skorpion                                                                                5       "
        "     1           26",
        QRect(7, 0, 522, 18), row, kTerroristRed, scoreboard_selection_);
}

void InGameScene::build_command_menu() {
    // Flush with the scene's left edge, from y 205 to 397.
    command_menu_ = black_box(QRect(0, 205, 155, 192), Qt::black, this, "command_menu");
    command_menu_outline_ = new ShapeOutline(QRect(0, 0, 155, 192), QColor(128, 0, 0), command_menu_);
    command_menu_outline_->setObjectName(QStringLiteral("command_menu_outline"));

    const QFont font = preview_font(QStringLiteral("Verdana"), 9, true);
    // Every command-menu text shares this font and the title yellow.
    const auto entry = [&](const char* name, const char* text, const QRect& geometry, QWidget* parent) {
        return label(name, text, geometry, font, kTitleYellow, parent);
    };
    command_menu_title_ = entry("command_menu_title", "Bot Menu LOCAL", QRect(7, 11, 121, 16), command_menu_);
    command_entries_[0] = entry("command_entries[0]", "HELP", QRect(7, 62, 121, 16), command_menu_);
    command_entries_[1] = entry("command_entries[1]", "CHANGE TEAM", QRect(7, 89, 121, 16), command_menu_);
    command_entries_[2] = entry("command_entries[2]", "TEAM MESSAGE", QRect(7, 117, 121, 16), command_menu_);
    // Wider than the others (147 rather than 121), so the longest entry fits.
    command_entries_[3] =
        entry("command_entries[3]", "DROP CURRENT ITEM", QRect(7, 143, 147, 16), command_menu_);
    command_entries_[4] = entry("command_entries[4]", "EXIT", QRect(7, 170, 121, 16), command_menu_);

    // The strip lies between the title (y 11 to 26) and "HELP" at y 62. The entry inside it sits
    // at x 1 + 5 = 6 in the menu, beside the entries at 7.
    command_menu_selection_ =
        black_box(QRect(1, 33, 151, 23), kStripGreen, command_menu_, "command_menu_selection");
    selected_command_entry_ =
        entry("selected_command_entry", "Bot Menu Remote", QRect(5, 4, 121, 16), command_menu_selection_);
}
