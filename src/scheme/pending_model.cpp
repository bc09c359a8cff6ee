// Placeholder definitions, replaced by parser.cpp, catalogue.cpp and item_update.cpp.
#include "scheme/scheme_session.h"
void SchemeSession::parse_scheme(LineList&) {}
bool SchemeSession::label_color_item(int) { return false; }
bool SchemeSession::label_font_item(int) { return false; }
void SchemeSession::clear_color_items() { ColorItems = {}; }
void SchemeSession::clear_font_items() { FontItems = {}; }
void SchemeSession::fill_installed_fonts() {}
// Both update calls ignore every argument, so an edit writes no working line; label_color_item and
// label_font_item returning false make the parser clear each slot's name instead of keeping the
// item.
void SchemeSession::update_color_line(int, int16_t, int16_t, int16_t, int16_t, bool) {}
void SchemeSession::update_font_block(int, const QString&, float, bool, bool, bool, bool, bool) {}
void SchemeSession::apply_all_items() {}
