#include "editor/font_editing.h"

#include "editor/editing_strips.h"
#include "editor/in_game_scene.h"
#include "editor/main_window.h"
#include "editor/menu_scene.h"
#include "platform/platform.h"
#include "scheme/number_reading.h"

#include <QCoreApplication>
#include <QPushButton>

QString size_entry_text(float tall) {
    return QString::number(static_cast<double>(tall));
}

float strip_font_size(const QString& selected_entry, float item_tall) {
    if (selected_entry.isEmpty())
        return item_tall;
    return static_cast<float>(read_scheme_number(selected_entry));
}

void MainWindow::connect_font_strip() {
    FontStrip& strip = *font_strip;
    connect(strip.item_list, &QComboBox::activated, this, [this] { font_item_chosen(); });
    // Opening a list marks that the next choice in it is the player's. The program's own
    // selections never raise activated, so they are never applied as choices.
    connect(strip.typeface_list, &DropDownCombo::popup_about_to_show, this,
            [this] { typeface_list_opened = true; });
    connect(strip.size_list, &DropDownCombo::popup_about_to_show, this, [this] { size_list_opened = true; });
    connect(strip.typeface_list, &QComboBox::activated, this, [this] { typeface_chosen(); });
    connect(strip.size_list, &QComboBox::activated, this, [this] { size_chosen(); });
    // A toggle is handled whenever its value changes, also when the program sets it.
    for (QPushButton* toggle :
         {strip.antialias_toggle, strip.italic_toggle, strip.underline_toggle, strip.drop_shadow_toggle})
        connect(toggle, &QPushButton::toggled, this, [this] { style_toggled(); });
}

void MainWindow::select_font_item(int list_index) {
    font_strip->item_list->setCurrentIndex(list_index);
    font_item_chosen();
}

void MainWindow::font_item_chosen() {
    FontStrip& strip = *font_strip;
    if (strip.typeface_list->count() == 0) {
        session_.show_message(
            session_.text("No System Fonts Available. Critical Error, Cant Continue !",
                          "No Tiene Ninguna Fuente Instalada En Su Sistema. Error Critico, No Se Puede "
                          "Continuar !"));
        end_program();
        return;
    }
    show_menu_scene();

    const int slot = session_.model().font_items.find_by_label(strip.item_list->currentText());
    if (slot >= 0) {
        // A copy: each toggle set below writes the strip's state into the item at once.
        const FontItem item = session_.model().font_items[slot];
        const int font_index = strip.typeface_list->findText(item.typeface);
        if (font_index < 0) {
            // The strip keeps showing what it showed; the item keeps its own font.
            platform().message_box(session_.text("Font Not Found.\rSetting Default Font.",
                                                 "No Se Encuentra La Fuente.\rSe Usara La Fuente "
                                                 "Predeterminada."),
                                   Platform::Buttons::Ok, QStringLiteral("Error"));
        } else {
            strip.typeface_list->setCurrentIndex(font_index);
            strip.size_list->setCurrentIndex(strip.size_list->findText(size_entry_text(item.tall)));
            strip.antialias_toggle->setChecked(item.antialias);
            strip.italic_toggle->setChecked(item.italic);
            strip.underline_toggle->setChecked(item.underline);
            strip.drop_shadow_toggle->setChecked(item.drop_shadow);
            // A symbol font has no typeface, size or text styles to choose; its drop shadow stays.
            for (QWidget* control :
                 {static_cast<QWidget*>(strip.typeface_list), static_cast<QWidget*>(strip.size_list),
                  static_cast<QWidget*>(strip.antialias_toggle), static_cast<QWidget*>(strip.italic_toggle),
                  static_cast<QWidget*>(strip.underline_toggle)})
                control->setEnabled(!item.symbol);
            if (item.symbol) {
                strip.antialias_toggle->setChecked(false);
                strip.italic_toggle->setChecked(false);
                strip.underline_toggle->setChecked(false);
            }
        }
    }
    repaint_preview_fonts();
}

void MainWindow::typeface_chosen() {
    if (!typeface_list_opened)
        return; // chosen with the keyboard in the closed list: shown, not applied
    show_menu_scene();
    typeface_list_opened = false;
    session_.model().modified = true;
    apply_font_strip_to_item();
}

void MainWindow::size_chosen() {
    if (!size_list_opened)
        return;
    show_menu_scene();
    size_list_opened = false;
    session_.model().modified = true;
    apply_font_strip_to_item();
}

void MainWindow::style_toggled() {
    show_menu_scene();
    session_.model().modified = true;
    apply_font_strip_to_item();
}

void MainWindow::apply_font_strip_to_item() {
    const FontStrip& strip = *font_strip;
    const bool antialias = strip.antialias_toggle->isChecked();
    const bool italic = strip.italic_toggle->isChecked();
    const bool underline = strip.underline_toggle->isChecked();
    const bool drop_shadow = strip.drop_shadow_toggle->isChecked();
    const int slot = session_.model().font_items.find_by_label(strip.item_list->currentText());
    if (slot >= 0) {
        const FontItem& item = session_.model().font_items[slot];
        // A list without a selection keeps the item's own value rather than writing an empty one.
        const QString font_name =
            strip.typeface_list->currentIndex() >= 0 ? strip.typeface_list->currentText() : item.typeface;
        const QString size_entry =
            strip.size_list->currentIndex() >= 0 ? strip.size_list->currentText() : QString();
        const float tall = strip_font_size(size_entry, item.tall);
        session_.set_font_item(slot, font_name, tall, italic, underline, antialias, drop_shadow);
    }
    repaint_preview_fonts();
}

void MainWindow::show_menu_scene() {
    set_shown(*menu_scene, true);
    set_shown(*in_game_scene, false);
}

void MainWindow::end_program() {
    // Nothing is offered for saving: the program cannot go on.
    quitting_ = true;
    close();
    QCoreApplication::exit(0);
}
