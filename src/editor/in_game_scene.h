#pragma once

#include "images/picture_box.h"

class LineElement;
class PlainLabel;
class ShapeOutline;

// The in-game scene (Picture4): a fixed 800x600 picture of a match with two mock-ups on it, the
// scoreboard (Picture6) and the command menu (Picture5). Every element is reachable under its
// name so that the colour mapping can recolour it. The scene and both mock-ups start hidden and
// disabled.
class InGameScene : public PictureBox {
    Q_OBJECT
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    explicit InGameScene(QWidget* parent = nullptr);

    // Scoreboard mock-up.
    PictureBox* Picture6 = nullptr; // black box, the scoreboard's back picture
    ShapeOutline* Shape1 = nullptr; // its outline
    PlainLabel* Label11 = nullptr;  // "Counter-Strike"
    PlainLabel* Label12 = nullptr;  // column header
    LineElement* Line1 = nullptr;   // under the header
    PlainLabel* Label7 = nullptr;   // terrorists' team row
    LineElement* Line2 = nullptr;   // under the terrorists' team row
    PictureBox* Picture8 = nullptr; // highlighted-row strip
    PlainLabel* Label8 = nullptr;   // the highlighted row (in Picture8)
    PlainLabel* Label9 = nullptr;
    PlainLabel* Label10 = nullptr;
    PlainLabel* Label13 = nullptr; // counter-terrorists' team row
    LineElement* Line3 = nullptr;  // under the counter-terrorists' team row
    PlainLabel* Label14 = nullptr;
    PlainLabel* Label15 = nullptr;
    PlainLabel* Label16 = nullptr;

    // Command-menu mock-up.
    PictureBox* Picture5 = nullptr; // black box, the menu's back picture
    ShapeOutline* Shape3 = nullptr; // its outline
    PlainLabel* Label27 = nullptr;  // "Bot Menu LOCAL"
    PictureBox* Picture9 = nullptr; // highlighted-entry strip
    PlainLabel* Label28 = nullptr;  // the highlighted entry (in Picture9)
    PlainLabel* Label26 = nullptr;  // "HELP"
    PlainLabel* Label25 = nullptr;  // "CHANGE TEAM"
    PlainLabel* Label29 = nullptr;  // "TEAM MESSAGE"
    PlainLabel* Label24 = nullptr;  // "DROP CURRENT ITEM"
    PlainLabel* Label21 = nullptr;  // "EXIT"

    // The fixed in-game picture the mock-ups blend from (800x600).
    const QImage& picture() const { return surface(); }

private:
    void build_scoreboard();
    void build_command_menu();
};

// Shows or hides and enables or disables a scene part together, touching it only when it
// differs from the wanted state.
void set_shown(QWidget& widget, bool shown);
