#pragma once

#include "images/picture_box.h"

#include <array>

class LineElement;
class PlainLabel;
class ShapeOutline;

// The in-game scene: a fixed 800x600 picture of a match with two mock-ups on it, the scoreboard
// and the command menu. Every element is reachable under its name so that the colour repaint can
// recolour it. The scene and both mock-ups start hidden and disabled.
class InGameScene : public PictureBox {
    Q_OBJECT
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    explicit InGameScene(QWidget* parent = nullptr);

    // Scoreboard mock-up: a black box with its outline, the title, the column header, a team row
    // and its rule for each team, each team's player rows, and the strip highlighting the selected
    // player.
    PictureBox* scoreboard = nullptr;
    ShapeOutline* scoreboard_outline = nullptr;
    PlainLabel* scoreboard_title = nullptr; // "Counter-Strike"
    PlainLabel* scoreboard_column_header = nullptr;
    LineElement* scoreboard_header_rule = nullptr;
    PlainLabel* terrorist_team_row = nullptr;
    LineElement* terrorist_team_rule = nullptr;
    PictureBox* scoreboard_selection = nullptr;
    PlainLabel* selected_player_row = nullptr; // on scoreboard_selection
    std::array<PlainLabel*, 2> terrorist_player_rows{};
    PlainLabel* counter_terrorist_team_row = nullptr;
    LineElement* counter_terrorist_team_rule = nullptr;
    std::array<PlainLabel*, 3> counter_terrorist_player_rows{};

    // Command-menu mock-up: a black box with its outline, the title, the strip highlighting the
    // selected entry and the entries "HELP", "CHANGE TEAM", "TEAM MESSAGE", "DROP CURRENT ITEM"
    // and "EXIT".
    PictureBox* command_menu = nullptr;
    ShapeOutline* command_menu_outline = nullptr;
    PlainLabel* command_menu_title = nullptr; // "Bot Menu LOCAL"
    PictureBox* command_menu_selection = nullptr;
    PlainLabel* selected_command_entry = nullptr; // on command_menu_selection
    std::array<PlainLabel*, 5> command_entries{};

    // The fixed in-game picture the mock-ups blend from (800x600).
    const QImage& picture() const { return surface(); }

private:
    void build_scoreboard();
    void build_command_menu();
};

// Shows or hides and enables or disables a scene part together, touching it only when it
// differs from the wanted state.
void set_shown(QWidget& widget, bool shown);
