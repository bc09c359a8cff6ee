// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme/scheme_session.h"

#include "platform/platform.h"
#include "scheme/number_reading.h"

#include <algorithm>

namespace {

using LineParse = SchemeSession::LineParse;

// The line at `position`, or nothing when the position lies past the end of the list. Every
// scan goes through here, so running off the end is a processing error, never a bad read.
const QString* line_at(const LineList& list, qsizetype position) {
    if (position < 0 || position >= list.lines.size())
        return nullptr;
    return &list.lines.at(position);
}

// The position of the header line `name`, searched from position 1 up to the next-to-last
// line (a header on the last line has no block and is not taken); -1 when not found.
qsizetype find_section(const LineList& list, const QString& name) {
    for (qsizetype position = 1; position + 1 < list.lines.size(); ++position)
        if (list.lines.at(position) == name)
            return position;
    return -1;
}

// Reads one colour line into the current slot and moves to the next slot when the colour is
// catalogued; an uncatalogued colour leaves the slot free for the next line. With the table
// full a catalogued colour would be a 32nd item.
LineParse take_color_line(SchemeSession& session, const QString& line, const LineList& list, int& slot) {
    if (slot >= kItemSlots) {
        ColorItem spare;
        const LineParse outcome = session.parse_color_line(line, spare, list);
        if (outcome != LineParse::Accepted)
            return outcome;
        return SchemeSession::is_catalogued_color(spare.name, spare.in_tracker) ? LineParse::ProcessingError
                                                                                : LineParse::Accepted;
    }
    ColorItem& item = session.model().color_items[slot];
    const LineParse outcome = session.parse_color_line(line, item, list);
    if (outcome != LineParse::Accepted) {
        item.name.clear();
        return outcome;
    }
    if (session.label_color_item(slot))
        ++slot;
    else
        item.name.clear();
    return LineParse::Accepted;
}

// Reads the font definition at `position` into the current slot, as take_color_line does for
// colours. Each definition starts from an emptied slot, so that no value of an earlier,
// dropped definition is carried into it.
LineParse take_font_block(SchemeSession& session, const LineList& list, int& slot, qsizetype& position) {
    if (slot >= kItemSlots) {
        FontItem spare;
        const LineParse outcome = session.parse_font_block(list, spare, position);
        if (outcome != LineParse::Accepted)
            return outcome;
        return SchemeSession::is_catalogued_font(spare.name, spare.in_tracker) ? LineParse::ProcessingError
                                                                               : LineParse::Accepted;
    }
    FontItem& item = session.model().font_items[slot];
    item = FontItem{};
    const LineParse outcome = session.parse_font_block(list, item, position);
    if (outcome != LineParse::Accepted) {
        item = FontItem{};
        return outcome;
    }
    if (session.label_font_item(slot)) {
        session.complete_font_item(slot);
        ++slot;
    } else {
        item.name.clear();
    }
    return LineParse::Accepted;
}

// The items of one file. Accepted when the list parsed; Rejected with `error_line` set to the
// position of the fault; ProcessingError when the pass had to be abandoned.
LineParse read_items(SchemeSession& session, LineList& list, qsizetype& error_line) {
    const bool tracker = list.is_tracker();
    error_line = 0;

    // The BaseSettings and Borders blocks must exist; their content is not read.
    qsizetype colors_header = -1;
    if (find_section(list, QStringLiteral("BaseSettings")) < 0 ||
        find_section(list, QStringLiteral("Borders")) < 0 ||
        (colors_header = find_section(list, QStringLiteral("Colors"))) < 0)
        error_line = 1;

    // Colours.
    int color_slot = tracker ? 0 : session.model().color_items.first_free_slot();
    bool reached_colors = false;
    if (error_line == 0) {
        if (list.lines.at(colors_header + 1) != QLatin1String("{")) {
            error_line = 2;
        } else {
            reached_colors = true;
            for (qsizetype position = colors_header + 2;; ++position) {
                const QString* line = line_at(list, position);
                if (!line)
                    return LineParse::ProcessingError; // no "}" closes the block
                if (*line == QLatin1String("}"))
                    break;
                const LineParse outcome = take_color_line(session, *line, list, color_slot);
                if (outcome == LineParse::ProcessingError)
                    return outcome;
                if (outcome == LineParse::Rejected) {
                    error_line = position;
                    break;
                }
            }
        }
    }

    // The desktop menu colours stand in the InGameDesktop block of the Tracker file.
    if (tracker && reached_colors) {
        for (const QString& prefix :
             {QStringLiteral("\"MenuColor\" \""), QStringLiteral("\"ArmedMenuColor\" \"")}) {
            const int position = find_line_with_prefix(list, prefix);
            if (position < 0)
                continue;
            if (take_color_line(session, list.lines.at(position), list, color_slot) ==
                LineParse::ProcessingError)
                return LineParse::ProcessingError;
        }
    }

    if (!tracker && error_line == 0) {
        if (!session.add_missing_colors())
            return LineParse::ProcessingError;
        session.rebuild_color_labels();
    }

    // Fonts.
    if (error_line == 0) {
        const qsizetype fonts_header = find_section(list, QStringLiteral("Fonts"));
        if (fonts_header < 0) {
            error_line = 1;
        } else if (list.lines.at(fonts_header + 1) != QLatin1String("{")) {
            error_line = 2;
        } else {
            int font_slot = tracker ? 0 : session.model().font_items.first_free_slot();
            for (qsizetype position = fonts_header + 2;; ++position) {
                const QString* line = line_at(list, position);
                if (!line)
                    return LineParse::ProcessingError;
                if (*line == QLatin1String("}"))
                    break;
                const LineParse outcome = take_font_block(session, list, font_slot, position);
                if (outcome == LineParse::ProcessingError)
                    return outcome;
                if (outcome == LineParse::Rejected) {
                    error_line = position;
                    break;
                }
            }
        }
    }

    if (error_line > 0)
        return LineParse::Rejected;

    // Both files are read: complete the tables, fill the editor's lists, and rebuild both
    // working lists as the factory text carrying every item, which is what Save writes.
    if (!tracker) {
        if (!session.add_missing_fonts())
            return LineParse::ProcessingError;
        session.rebuild_font_labels();
        session.model().restore_factory_lines(SchemeFile::Tracker);
        session.model().restore_factory_lines(SchemeFile::Client);
        session.apply_all_items();
    }
    return LineParse::Accepted;
}

// One pass over `list`. On failure the fault is shown (or, with `fault`, only stored there), the
// items this pass stored are removed and false is returned; the caller decides what to parse
// instead.
bool parse_pass(SchemeSession& session, LineList& list, SchemeSession::ParseFault* fault = nullptr) {
    const QString file_name = list.file_name();
    const int colors_before = session.model().color_items.first_free_slot();
    const int fonts_before = session.model().font_items.first_free_slot();

    qsizetype error_line = 0;
    const LineParse outcome = read_items(session, list, error_line);
    if (outcome == LineParse::Accepted)
        return true;

    if (fault)
        *fault = {list.file, outcome == LineParse::Rejected ? error_line : 0};
    else if (outcome == LineParse::Rejected)
        session.show_message(
            session.translate("SchemeParser", "Error In Line %1 On File %2\rSetting Default Color Scheme.")
                .arg(error_line)
                .arg(file_name));
    else
        session.show_message(
            session
                .translate("SchemeParser",
                           "Unknown Processing Error On File %1\rSetting Default Color Scheme.")
                .arg(file_name));

    std::fill(session.model().color_items.begin() + colors_before, session.model().color_items.end(),
              ColorItem{});
    std::fill(session.model().font_items.begin() + fonts_before, session.model().font_items.end(),
              FontItem{});
    return false;
}

} // namespace

bool SchemeSession::parse_scheme_strictly(LineList& list, ParseFault& fault) {
    return parse_pass(*this, list, &fault);
}

void SchemeSession::parse_scheme(LineList& list) {
    if (parse_pass(*this, list))
        return;
    model_.restore_factory_lines(list.file);
    if (parse_pass(*this, list))
        return;
    // The factory lines fail only when the tables were already crowded before this file (an
    // earlier file filled them). Start once more from the whole factory scheme and empty
    // tables, which always parses; nothing is retried after this.
    model_.color_items.clear();
    model_.font_items.clear();
    model_.restore_factory_lines(SchemeFile::Tracker);
    model_.restore_factory_lines(SchemeFile::Client);
    parse_pass(*this, model_.tracker_lines);
    if (!list.is_tracker())
        parse_pass(*this, model_.client_lines);
}

SchemeSession::LineParse SchemeSession::parse_color_line(const QString& line, ColorItem& item,
                                                         const LineList& list) const {
    item.alpha_editable = false;
    item.alpha = 255;
    item.in_tracker = list.is_tracker();

    if (!line.startsWith(QLatin1Char('"')))
        return LineParse::Rejected;
    const qsizetype name_end = line.indexOf(QLatin1Char('"'), 1);
    if (name_end < 0)
        return LineParse::ProcessingError;
    item.name = line.mid(1, name_end - 1);
    if (line.mid(name_end + 1, 2) != QLatin1String(" \""))
        return LineParse::Rejected;

    // "r g b a": three numbers ended by a space, the fourth by the closing quote.
    QString fields[4];
    qsizetype start = name_end + 3;
    for (int i = 0; i < 3; ++i) {
        const qsizetype space = line.indexOf(QLatin1Char(' '), start);
        if (space < 0)
            return LineParse::ProcessingError;
        fields[i] = line.mid(start, space - start);
        start = space + 1;
    }
    const qsizetype close = line.indexOf(QLatin1Char('"'), start);
    if (close < 0)
        return LineParse::ProcessingError;
    fields[3] = line.mid(start, close - start);

    int16_t values[4];
    for (int i = 0; i < 4; ++i) {
        const auto value = read_scheme_int16(fields[i]);
        if (!value)
            return LineParse::ProcessingError;
        values[i] = *value;
    }
    item.red = values[0];
    item.green = values[1];
    item.blue = values[2];
    item.alpha = values[3];
    return LineParse::Accepted;
}

SchemeSession::LineParse SchemeSession::parse_font_block(const LineList& list, FontItem& item,
                                                         qsizetype& position) const {
    item.italic = item.underline = item.antialias = item.symbol = item.drop_shadow = false;
    item.in_tracker = list.is_tracker();

    const QString* line = line_at(list, position);
    if (!line)
        return LineParse::ProcessingError;
    if (!line->startsWith(QLatin1Char('"')))
        return LineParse::Rejected;
    const qsizetype name_end = line->indexOf(QLatin1Char('"'), 1);
    if (name_end < 0)
        return LineParse::ProcessingError;
    item.name = line->mid(1, name_end - 1);

    // The first size block: "1" followed by its braces.
    for (const char* expected : {"{", "\"1\"", "{"}) {
        line = line_at(list, ++position);
        if (!line)
            return LineParse::ProcessingError;
        if (*line != QLatin1String(expected))
            return LineParse::Rejected;
    }

    // Its key lines: "key" "value".
    bool bad = false;
    for (;;) {
        line = line_at(list, ++position);
        if (!line)
            return LineParse::ProcessingError;
        if (*line == QLatin1String("}"))
            break;
        const qsizetype key_end =
            line->startsWith(QLatin1Char('"')) ? line->indexOf(QLatin1Char('"'), 1) : -1;
        const qsizetype value_end = key_end > 0 && line->mid(key_end + 1, 2) == QLatin1String(" \"")
                                        ? line->indexOf(QLatin1Char('"'), key_end + 3)
                                        : -1;
        if (value_end < 0) {
            bad = true;
            ++position;
            break;
        }
        const QString key = line->mid(1, key_end - 1);
        const QString value = line->mid(key_end + 3, value_end - key_end - 3);

        if (key == QLatin1String("name")) {
            // A typeface this system lacks is shown, and written back, as one it has.
            if (installed_fonts_.contains(value) || installed_fonts_.isEmpty())
                item.typeface = value;
            else if (installed_fonts_.contains(QStringLiteral("Tahoma")))
                item.typeface = QStringLiteral("Tahoma");
            else
                item.typeface = installed_fonts_.first();
        } else if (key == QLatin1String("tall")) {
            item.tall = static_cast<float>(std::clamp(read_scheme_number(value), 12.0, 24.0));
        } else if (key == QLatin1String("weight")) {
            const auto weight = read_scheme_int16(value);
            if (!weight)
                return LineParse::ProcessingError;
            item.weight = *weight;
        } else if (key == QLatin1String("italic")) {
            item.italic = read_scheme_number(value) != 0;
        } else if (key == QLatin1String("underline")) {
            item.underline = read_scheme_number(value) != 0;
        } else if (key == QLatin1String("antialias")) {
            item.antialias = read_scheme_number(value) != 0;
        } else if (key == QLatin1String("symbol")) {
            item.symbol = read_scheme_number(value) != 0;
        } else if (key == QLatin1String("dropshadow")) {
            item.drop_shadow = read_scheme_number(value) != 0;
        } else if (key == QLatin1String("yres")) {
            item.yres = value;
        }
    }

    // Pass over the further size blocks ("2", "3", ...) to the definition's closing brace.
    ++position;
    for (;;) {
        line = line_at(list, position);
        if (!line)
            return LineParse::ProcessingError;
        if (*line == QLatin1String("}"))
            break;
        while (*line != QLatin1String("}")) {
            line = line_at(list, ++position);
            if (!line)
                return LineParse::ProcessingError;
        }
        ++position;
    }
    return bad ? LineParse::Rejected : LineParse::Accepted;
}
