#pragma once

#include <QString>

class MainWindow;

// Pressing the preview is a way to choose what to edit: a press of any mouse button on a preview
// element selects, in the colour strip (and for the menu scene also in the font strip), the
// scheme items that paint that element, through the lists' own choice handling, so the swatch,
// the transparency strip and the shown scene follow. The same connections give the mock-up main
// menu its hover highlight and return the preview controls to their normal look when the mouse
// leaves them.

// Connects every element of both preview scenes to its pick and its hover handling; the main
// window calls it once, after building the preview.
void install_preview_picking(MainWindow& window);

// Selects the colour item `name` of TrackerScheme.res (`in_tracker`) or ClientScheme.res in the
// colour list and runs the list's choice handling; an item missing from the list selects the
// list's first entry.
void pick_color_item(MainWindow& window, const QString& name, bool in_tracker);
// The same for a font item (always of TrackerScheme.res) in the font list.
void pick_font_item(MainWindow& window, const QString& name);

// Hover of the mock-up main menu: entry `entry` (0 to 3) takes menu_entry_hover_color, every other entry
// menu_entry_color. Each colour is written only where it differs from the entry's current one.
void highlight_menu_entry(MainWindow& window, int entry);
// Gives every mock-up main-menu entry menu_entry_color where it differs.
void reset_menu_entries(MainWindow& window);
// The mouse is over the window outside the preview controls: the check box, the drop-down box
// and the list (with its scroll bar) take their normal look.
void leave_preview_controls(MainWindow& window);
