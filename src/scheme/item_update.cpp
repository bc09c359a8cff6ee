// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme/scheme_session.h"

#include "scheme/scheme_view.h"

#include <cmath>

namespace {

QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// "Name" "r g b a"
QString color_line(const QString& name, int red, int green, int blue, int alpha) {
    return quoted(name) + QLatin1Char(' ') +
           quoted(QStringLiteral("%1 %2 %3 %4").arg(red).arg(green).arg(blue).arg(alpha));
}

// Replaces the first line of `list` that holds the colour `name` by `line`; a colour the list
// does not hold is left out.
void replace_color_line(LineList& list, const QString& name, const QString& line) {
    const int position = find_line_with_prefix(list, quoted(name) + QStringLiteral(" \""));
    if (position >= 0)
        list.lines[position] = line;
}

// A size as the game reads it: "16" when whole, "12.5" otherwise; always with a "." point.
QString tall_text(float tall) {
    if (std::isfinite(tall) && tall == std::trunc(tall) && std::fabs(tall) < 1e9f)
        return QString::number(static_cast<qint64>(tall));
    return QString::number(static_cast<double>(tall), 'g', 7);
}

} // namespace

void SchemeSession::set_color_item(int slot, int16_t red, int16_t green, int16_t blue, int16_t alpha) {
    if (slot < 0 || slot >= kItemSlots || model_.color_items[slot].name.isEmpty())
        return;
    ColorItem& item = model_.color_items[slot];
    view_.paint_swatch(pack_rgb(red, green, blue));
    item.red = red;
    item.green = green;
    item.blue = blue;
    item.alpha = alpha;
    write_color_line(slot, red, green, blue, alpha);
}

void SchemeSession::write_color_line(int slot, int16_t red, int16_t green, int16_t blue, int16_t alpha) {
    if (slot < 0 || slot >= kItemSlots || model_.color_items[slot].name.isEmpty())
        return;
    const ColorItem& item = model_.color_items[slot];
    if (item.in_tracker) {
        replace_color_line(model_.tracker_lines, item.name, color_line(item.name, red, green, blue, alpha));
        return;
    }
    replace_color_line(model_.client_lines, item.name, color_line(item.name, red, green, blue, alpha));
    // Two Client colours have no item of their own and follow an edited one: the scoreboard
    // and command menu borders, and the command menu's window background.
    if (item.name == QLatin1String("BorderBright")) {
        const QString linked = QStringLiteral("BorderDark");
        replace_color_line(model_.client_lines, linked, color_line(linked, red, green, blue, alpha));
    } else if (item.name == QLatin1String("Menu/BgColor")) {
        const QString linked = QStringLiteral("WindowBG");
        replace_color_line(model_.client_lines, linked, color_line(linked, red, green, blue, alpha));
    }
}

void SchemeSession::set_font_item(int slot, const QString& typeface, float tall, bool italic, bool underline,
                                  bool antialias, bool drop_shadow) {
    if (slot < 0 || slot >= kItemSlots || model_.font_items[slot].name.isEmpty())
        return;
    FontItem& item = model_.font_items[slot];
    item.typeface = typeface;
    item.tall = tall;
    item.italic = italic;
    item.underline = underline;
    item.antialias = antialias;
    item.drop_shadow = drop_shadow;
    rewrite_font_block(slot);
}

void SchemeSession::rewrite_font_block(int slot) {
    if (slot < 0 || slot >= kItemSlots || model_.font_items[slot].name.isEmpty())
        return;
    const FontItem& item = model_.font_items[slot];

    LineList& list = item.in_tracker ? model_.tracker_lines : model_.client_lines;
    const auto report_error001 = [&] {
        show_message(item.in_tracker
                         ? translate("ItemUpdate", "Unrecognized Error001 Updating Font On List1")
                         : translate("ItemUpdate", "Unrecognized Error001 Updating Font On List3"));
    };
    const auto report_error002 = [&] {
        show_message(item.in_tracker
                         ? translate("ItemUpdate", "Unrecognized Error002 Updating Font On List1")
                         : translate("ItemUpdate", "Unrecognized Error002 Updating Font On List3"));
    };

    const qsizetype h = find_line_with_prefix(list, quoted(item.name));
    if (h < 0 || h + 3 >= list.lines.size()) {
        report_error001();
        return;
    }
    if (list.lines.at(h + 1) != QLatin1String("{") || list.lines.at(h + 2) != QLatin1String("\"1\"") ||
        list.lines.at(h + 3) != QLatin1String("{")) {
        report_error002();
        return;
    }
    // The block's closing brace; a block that never closes is not in the expected shape either,
    // and is left as it is rather than cut to the end of the file.
    qsizetype close = h + 4;
    while (close < list.lines.size() && list.lines.at(close) != QLatin1String("}"))
        ++close;
    if (close >= list.lines.size()) {
        report_error002();
        return;
    }

    const auto key_line = [](const char* key, const QString& value) {
        return quoted(QLatin1String(key)) + QLatin1Char(' ') + quoted(value);
    };
    const QString one = QStringLiteral("1");
    QStringList block{key_line("name", item.typeface), key_line("tall", tall_text(item.tall)),
                      key_line("weight", QString::number(item.weight))};
    if (item.symbol)
        block << key_line("symbol", one);
    if (item.underline)
        block << key_line("underline", one);
    if (item.italic)
        block << key_line("italic", one);
    if (item.antialias)
        block << key_line("antialias", one);
    if (!item.yres.isEmpty())
        block << key_line("yres", item.yres);
    if (item.drop_shadow)
        block << key_line("dropshadow", one);

    list.lines.remove(h + 4, close - (h + 4));
    for (qsizetype i = 0; i < block.size(); ++i)
        list.lines.insert(h + 4 + i, block.at(i));
}

void SchemeSession::apply_all_items() {
    for (int slot = 0; slot < kItemSlots && !model_.color_items[slot].name.isEmpty(); ++slot) {
        const ColorItem& item = model_.color_items[slot];
        write_color_line(slot, item.red, item.green, item.blue, item.alpha);
    }
    for (int slot = 0; slot < kItemSlots && !model_.font_items[slot].name.isEmpty(); ++slot)
        rewrite_font_block(slot);
    // The swatch shows the colour selected in the editor, the first of the colour list.
    const int shown = color_labels_.isEmpty() ? -1 : model_.color_items.find_by_label(color_labels_.first());
    if (shown >= 0)
        view_.paint_swatch(pack_rgb(model_.color_items[shown].red, model_.color_items[shown].green,
                                    model_.color_items[shown].blue));
}
