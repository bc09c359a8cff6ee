#include "editor/preview_picking.h"

#include "controls/elboton.h"
#include "controls/elcheck.h"
#include "controls/elcombo.h"
#include "controls/elframe.h"
#include "controls/ellabel.h"
#include "controls/elline3d.h"
#include "controls/elpanel.h"
#include "controls/elprogress.h"
#include "controls/elradio.h"
#include "controls/elslider.h"
#include "controls/eltexto.h"
#include "controls/lalista.h"
#include "editor/frame_box.h"
#include "editor/in_game_scene.h"
#include "editor/main_window.h"
#include "editor/menu_scene.h"
#include "editor/plain_label.h"

#include <QPushButton>

void pick_color_item(MainWindow& window, const QString& name, bool in_tracker) {
    window.select_color_item(window.session().color_list_index(name, in_tracker));
}

void pick_font_item(MainWindow& window, const QString& name) {
    window.select_font_item(window.session().font_list_index(name, true));
}

void reset_menu_entries(MainWindow& window) {
    const QColor normal = ole_to_color(window.MenuNormalColor);
    for (PlainLabel* entry : window.Picture2->Label5)
        if (entry->ForeColor() != normal)
            entry->setForeColor(normal);
}

void arm_menu_entry(MainWindow& window, int entry) {
    const QColor normal = ole_to_color(window.MenuNormalColor);
    const QColor armed = ole_to_color(window.MenuArmedColor);
    PlainLabel* const* entries = window.Picture2->Label5;
    for (int other = 0; other < 4; ++other)
        if (other != entry && entries[other]->ForeColor() != normal)
            entries[other]->setForeColor(normal);
    if (entries[entry]->ForeColor() != armed)
        entries[entry]->setForeColor(armed);
}

void leave_preview_controls(MainWindow& window) {
    MenuScene& menu = *window.Picture2;
    menu.elcheck1->set_normal_state();
    menu.elcombo1->set_normal_state();
    menu.lalista1->set_normal_state();
}

namespace {

// The scheme items a press selects: a colour item and, in the menu scene, a font item of
// TrackerScheme.res (none when `font` is null).
struct Pick {
    const char* color;
    bool in_tracker;
    const char* font;
};

void run_pick(MainWindow& window, const Pick& pick) {
    pick_color_item(window, QString::fromLatin1(pick.color), pick.in_tracker);
    if (pick.font)
        pick_font_item(window, QString::fromLatin1(pick.font));
}

// Runs `pick` whenever `element` raises `event`, whatever the event's arguments.
template <typename Element, typename Event>
void pick_on(MainWindow& window, Element* element, Event event, Pick pick) {
    QObject::connect(element, event, &window, [&window, pick] { run_pick(window, pick); });
}

template <typename Element, typename Event>
void on_event(MainWindow& window, Element* element, Event event, void (*action)(MainWindow&)) {
    QObject::connect(element, event, &window, [&window, action] { action(window); });
}

// Mouse movement over the bare menu background, the panel body or the frame: the menu entries
// lose their highlight and the controls their hover look.
void leave_menu(MainWindow& window) {
    reset_menu_entries(window);
    leave_preview_controls(window);
}

void over_check_box(MainWindow& window) {
    MenuScene& menu = *window.Picture2;
    menu.elcheck1->set_over_state();
    menu.elcombo1->set_normal_state();
}

void over_button(MainWindow& window) {
    MenuScene& menu = *window.Picture2;
    menu.elcheck1->set_normal_state();
    menu.elcombo1->set_normal_state();
}

void over_combo_box(MainWindow& window) {
    MenuScene& menu = *window.Picture2;
    menu.elcombo1->set_over_state();
    menu.elcheck1->set_normal_state();
    menu.lalista1->set_normal_state();
}

void install_menu_scene(MainWindow& window) {
    MenuScene& menu = *window.Picture2;
    constexpr bool tracker = true;
    const Pick body{"ControlBG", tracker, "Default"};
    const Pick base_text{"BaseText", tracker, "Default"};
    const Pick window_bg{"WindowBG", tracker, "Default"};

    pick_on(window, menu.elpanel1, &elpanel::MouseDown, body);
    pick_on(window, menu.elpanel1, &elpanel::TitleMouseDown, {"TitleText", tracker, "Default"});
    pick_on(window, menu.elpanel1, &elpanel::CloseClick, body);
    // The title icon does what the Panel Icon button does.
    QObject::connect(menu.elpanel1, &elpanel::IconMouseDown, &window,
                     [&window] { window.Command6->click(); });
    pick_on(window, menu.elframe1, &elframe::MouseDown, body);
    pick_on(window, menu.elboton1, &elboton::MouseDown, body);
    pick_on(window, menu.elcheck1, &elcheck::MouseDown, {"ControlText", tracker, "Default"});
    pick_on(window, menu.elradio1, &elradio::MouseDown, base_text);
    for (ellabel* label : {menu.ellabel1, menu.ellabel2, menu.ellabel3, menu.ellabel4, menu.ellabel5})
        pick_on(window, label, &ellabel::MouseDown, base_text);
    pick_on(window, menu.eltexto1, &eltexto::MouseDown, window_bg);
    pick_on(window, menu.elcombo1, &elcombo::MouseDown, window_bg);
    pick_on(window, menu.elprogress1, &elprogress::MouseDown, window_bg);
    pick_on(window, menu.elline3d1, &elline3d::MouseDown, {"BorderBright", tracker, "Default"});
    pick_on(window, menu.lalista1, &lalista::MouseDown, {"ListBG", tracker, "DefaultSmall"});
    pick_on(window, menu.elslider1, &elslider::MouseDown, {"SliderTickColor", tracker, "DefaultVerySmall"});
    pick_on(window, menu.elslider1, &elslider::TrackMouseDown,
            {"SliderTrackColor", tracker, "DefaultVerySmall"});
    pick_on(window, menu.elslider1, &elslider::TicksMouseDown,
            {"SliderTickColor", tracker, "DefaultVerySmall"});

    for (int i = 0; i < 4; ++i) {
        PlainLabel* entry = menu.Label5[i];
        pick_on(window, entry, &PlainLabel::MouseDown, {"MenuColor", tracker, "MenuLarge"});
        // Hover needs the movements made without a button held.
        entry->setMouseTracking(true);
        QObject::connect(entry, &PlainLabel::MouseMove, &window, [&window, i] { arm_menu_entry(window, i); });
    }

    menu.setMouseTracking(true);
    on_event(window, static_cast<PictureBox*>(&menu), &PictureBox::MouseMove, leave_menu);
    on_event(window, menu.elpanel1, &elpanel::MouseMove, leave_menu);
    on_event(window, menu.elframe1, &elframe::MouseMove, leave_menu);
    for (ellabel* label : {menu.ellabel1, menu.ellabel2, menu.ellabel3, menu.ellabel4, menu.ellabel5})
        on_event(window, label, &ellabel::MouseMove, leave_preview_controls);
    on_event(window, menu.eltexto1, &eltexto::MouseMove, leave_preview_controls);
    on_event(window, menu.elradio1, &elradio::MouseMove, leave_preview_controls);
    on_event(window, menu.elcheck1, &elcheck::MouseMove, over_check_box);
    on_event(window, menu.elboton1, &elboton::MouseMove, over_button);
    on_event(window, menu.elcombo1, &elcombo::MouseMove, over_combo_box);
}

void install_in_game_scene(MainWindow& window) {
    InGameScene& scene = *window.Picture4;
    constexpr bool client = false;
    const struct {
        PictureBox* picture;
        const char* color;
    } pictures[] = {
        {scene.Picture5, "Menu/BgColor"},
        {scene.Picture9, "SelectionBG"},
        {scene.Picture6, "ListBG"},
        {scene.Picture8, "SelectionBG2"},
    };
    for (const auto& p : pictures)
        pick_on(window, p.picture, &PictureBox::MouseDown, {p.color, client, nullptr});

    const struct {
        PlainLabel* label;
        const char* color;
    } labels[] = {
        {scene.Label28, "BrightBaseText"},
        {scene.Label27, "DimBaseText"},
        {scene.Label26, "DimBaseText"},
        {scene.Label25, "DimBaseText"},
        {scene.Label29, "DimBaseText"},
        {scene.Label24, "DimBaseText"},
        {scene.Label21, "DimBaseText"},
        {scene.Label8, "SelectionBG2"},
        {scene.Label7, "ListBG"},
        {scene.Label13, "ListBG"},
        {scene.Label9, "ListBG"},
        {scene.Label10, "ListBG"},
        {scene.Label14, "ListBG"},
        {scene.Label15, "ListBG"},
        {scene.Label16, "ListBG"},
        {scene.Label11, "BrightControlText"},
        {scene.Label12, "BrightControlText"},
    };
    for (const auto& l : labels)
        pick_on(window, l.label, &PlainLabel::MouseDown, {l.color, client, nullptr});
}

} // namespace

void install_preview_picking(MainWindow& window) {
    install_menu_scene(window);
    install_in_game_scene(window);
    // Movements over the window itself and over the preview's frame (which passes them on to
    // the window) leave the preview controls.
    window.setMouseTracking(true);
    window.Frame3->setMouseTracking(true);
}
