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
    FontStrip& strip = *Frame1;
    connect(strip.Combo2, &QComboBox::activated, this, [this] { combo2_click(); });
    // Opening a list marks that the next choice in it is the player's. The program's own
    // selections never raise activated, so they are never applied as choices.
    connect(strip.Combo3, &DropDownCombo::DropDown, this, [this] { FontNameDropped = true; });
    connect(strip.Combo4, &DropDownCombo::DropDown, this, [this] { FontSizeDropped = true; });
    connect(strip.Combo3, &QComboBox::activated, this, [this] { combo3_click(); });
    connect(strip.Combo4, &QComboBox::activated, this, [this] { combo4_click(); });
    // A toggle's Click handling runs whenever its value changes, also when the program sets it.
    for (QPushButton* toggle : {strip.Check1, strip.Check2, strip.Check3, strip.Check4})
        connect(toggle, &QPushButton::toggled, this, [this] { check_click(); });
}

void MainWindow::select_font_item(int list_index) {
    Frame1->Combo2->setCurrentIndex(list_index);
    combo2_click();
}

void MainWindow::combo2_click() {
    FontStrip& strip = *Frame1;
    if (strip.Combo3->count() == 0) {
        session_.show_message(
            session_.text("No System Fonts Available. Critical Error, Cant Continue !",
                          "No Tiene Ninguna Fuente Instalada En Su Sistema. Error Critico, No Se Puede "
                          "Continuar !"));
        end_program();
        return;
    }
    show_menu_scene();

    const int slot = session_.model().font_items.find_by_label(strip.Combo2->currentText());
    if (slot >= 0) {
        // A copy: each toggle set below writes the strip's state into the item at once.
        const FontItem item = session_.model().font_items[slot];
        const int font_index = strip.Combo3->findText(item.typeface);
        if (font_index < 0) {
            // The strip keeps showing what it showed; the item keeps its own font.
            platform().message_box(session_.text("Font Not Found.\rSetting Default Font.",
                                                 "No Se Encuentra La Fuente.\rSe Usara La Fuente "
                                                 "Predeterminada."),
                                   Platform::Buttons::Ok, QStringLiteral("Error"));
        } else {
            strip.Combo3->setCurrentIndex(font_index);
            strip.Combo4->setCurrentIndex(strip.Combo4->findText(size_entry_text(item.tall)));
            strip.Check1->setChecked(item.antialias);
            strip.Check2->setChecked(item.italic);
            strip.Check3->setChecked(item.underline);
            strip.Check4->setChecked(item.drop_shadow);
            // A symbol font has no typeface, size or text styles to choose; its drop shadow stays.
            for (QWidget* control : {static_cast<QWidget*>(strip.Combo3), static_cast<QWidget*>(strip.Combo4),
                                     static_cast<QWidget*>(strip.Check1), static_cast<QWidget*>(strip.Check2),
                                     static_cast<QWidget*>(strip.Check3)})
                control->setEnabled(!item.symbol);
            if (item.symbol) {
                strip.Check1->setChecked(false);
                strip.Check2->setChecked(false);
                strip.Check3->setChecked(false);
            }
        }
    }
    repaint_preview_fonts();
}

void MainWindow::combo3_click() {
    if (!FontNameDropped)
        return; // chosen with the keyboard in the closed list: shown, not applied
    show_menu_scene();
    FontNameDropped = false;
    session_.model().modified = true;
    setear_los_fonts();
}

void MainWindow::combo4_click() {
    if (!FontSizeDropped)
        return;
    show_menu_scene();
    FontSizeDropped = false;
    session_.model().modified = true;
    setear_los_fonts();
}

void MainWindow::check_click() {
    show_menu_scene();
    session_.model().modified = true;
    setear_los_fonts();
}

void MainWindow::setear_los_fonts() {
    const FontStrip& strip = *Frame1;
    const bool antialias = strip.Check1->isChecked();
    const bool italic = strip.Check2->isChecked();
    const bool underline = strip.Check3->isChecked();
    const bool drop_shadow = strip.Check4->isChecked();
    const int slot = session_.model().font_items.find_by_label(strip.Combo2->currentText());
    if (slot >= 0) {
        const FontItem& item = session_.model().font_items[slot];
        // A list without a selection keeps the item's own value rather than writing an empty one.
        const QString font_name =
            strip.Combo3->currentIndex() >= 0 ? strip.Combo3->currentText() : item.typeface;
        const QString size_entry =
            strip.Combo4->currentIndex() >= 0 ? strip.Combo4->currentText() : QString();
        const float tall = strip_font_size(size_entry, item.tall);
        session_.set_font_item(slot, font_name, tall, italic, underline, antialias, drop_shadow);
    }
    repaint_preview_fonts();
}

void MainWindow::show_menu_scene() {
    set_shown(*Picture2, true);
    set_shown(*Picture4, false);
}

void MainWindow::end_program() {
    // Nothing is offered for saving: the program cannot go on.
    quitting_ = true;
    close();
    QCoreApplication::exit(0);
}
