// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "images/picture_box.h"

#include <array>

class LineElement;
class PlainLabel;
class ShapeOutline;

// The in-game scene: a fixed 800x600 picture of a match with two mock-ups on it, the scoreboard
// and the command menu. Every element is reachable under its name so that the colour repaint can
// recolour it. The scene and both mock-ups start hidden and disabled. The picture is decoded when
// it is first needed (the scene shown or painted, or the picture asked for), not when the scene is
// made: most starts never show it.
class InGameScene : public PictureBox {
    Q_OBJECT
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    explicit InGameScene(QWidget* parent = nullptr);

    // Scoreboard mock-up: a black box with its outline, the title, the column header, a team row
    // and its rule for each team, each team's player rows, and the strip highlighting the selected
    // player.
    PictureBox* scoreboard() const { return scoreboard_; }
    ShapeOutline* scoreboard_outline() const { return scoreboard_outline_; }
    PlainLabel* scoreboard_title() const { return scoreboard_title_; } // "Counter-Strike"
    PlainLabel* scoreboard_column_header() const { return scoreboard_column_header_; }
    LineElement* scoreboard_header_rule() const { return scoreboard_header_rule_; }
    PlainLabel* terrorist_team_row() const { return terrorist_team_row_; }
    LineElement* terrorist_team_rule() const { return terrorist_team_rule_; }
    PictureBox* scoreboard_selection() const { return scoreboard_selection_; }
    PlainLabel* selected_player_row() const { return selected_player_row_; } // on scoreboard_selection
    const std::array<PlainLabel*, 2>& terrorist_player_rows() const { return terrorist_player_rows_; }
    PlainLabel* counter_terrorist_team_row() const { return counter_terrorist_team_row_; }
    LineElement* counter_terrorist_team_rule() const { return counter_terrorist_team_rule_; }
    const std::array<PlainLabel*, 3>& counter_terrorist_player_rows() const {
        return counter_terrorist_player_rows_;
    }

    // Command-menu mock-up: a black box with its outline, the title, the strip highlighting the
    // selected entry and the entries "HELP", "CHANGE TEAM", "TEAM MESSAGE", "DROP CURRENT ITEM"
    // and "EXIT".
    PictureBox* command_menu() const { return command_menu_; }
    ShapeOutline* command_menu_outline() const { return command_menu_outline_; }
    PlainLabel* command_menu_title() const { return command_menu_title_; } // "Bot Menu LOCAL"
    PictureBox* command_menu_selection() const { return command_menu_selection_; }
    PlainLabel* selected_command_entry() const {
        return selected_command_entry_;
    } // on command_menu_selection
    const std::array<PlainLabel*, 5>& command_entries() const { return command_entries_; }

    // The fixed in-game picture the mock-ups blend from (800x600), decoded now if it was not yet.
    const QImage& picture();
    // Whether the picture has been decoded onto the scene.
    bool has_picture() const { return has_picture_; }
    // Decodes the picture onto the scene unless done before.
    void decode_picture();

signals:
    // The picture has just been decoded: what blends from it can now be painted.
    void picture_decoded();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void build_scoreboard();
    void build_command_menu();

    PictureBox* scoreboard_ = nullptr;
    ShapeOutline* scoreboard_outline_ = nullptr;
    PlainLabel* scoreboard_title_ = nullptr;
    PlainLabel* scoreboard_column_header_ = nullptr;
    LineElement* scoreboard_header_rule_ = nullptr;
    PlainLabel* terrorist_team_row_ = nullptr;
    LineElement* terrorist_team_rule_ = nullptr;
    PictureBox* scoreboard_selection_ = nullptr;
    PlainLabel* selected_player_row_ = nullptr;
    std::array<PlainLabel*, 2> terrorist_player_rows_{};
    PlainLabel* counter_terrorist_team_row_ = nullptr;
    LineElement* counter_terrorist_team_rule_ = nullptr;
    std::array<PlainLabel*, 3> counter_terrorist_player_rows_{};
    PictureBox* command_menu_ = nullptr;
    ShapeOutline* command_menu_outline_ = nullptr;
    PlainLabel* command_menu_title_ = nullptr;
    PictureBox* command_menu_selection_ = nullptr;
    PlainLabel* selected_command_entry_ = nullptr;
    std::array<PlainLabel*, 5> command_entries_{};
    bool has_picture_ = false;
};

// Shows or hides and enables or disables a scene part together, touching it only when it
// differs from the wanted state.
void set_shown(QWidget& widget, bool shown);
