#pragma once

#include <QString>

// The font strip of the main window. Its handlers are members of MainWindow and live
// in font_editing.cpp; these are the rules they follow that need no widget.

// The size list's entry for a font's tall: the number without blanks ("16"). A tall that is
// not a whole number from 12 to 24 matches no entry of the list.
QString size_entry_text(float tall);

// The size the strip writes into its item: the leading number of the selected size entry, or
// the item's own tall when no entry is selected. A fractional tall read from a file (12.5)
// selects no entry, and must survive a change of typeface or style rather than become 0.
float strip_font_size(const QString& selected_entry, float item_tall);
