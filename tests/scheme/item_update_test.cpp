// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme/model_fixture.h"

namespace {

int slot_of(const SchemeSession& session, const char* name, bool in_tracker) {
    return session.model().color_items.find(QString::fromLatin1(name), in_tracker);
}

// The key lines of size block "1" of a font definition.
QStringList block_1(const LineList& list, const char* name) {
    QStringList lines;
    qsizetype position = find_line_with_prefix(list, QStringLiteral("\"%1\"").arg(QLatin1String(name))) + 4;
    while (list.lines.at(position) != "}")
        lines << list.lines.at(position++);
    return lines;
}

} // namespace

class ItemUpdateTest : public SchemeModelTest {
protected:
    void SetUp() override {
        SchemeModelTest::SetUp();
        parse_factory();
        view.calls.clear();
        view.swatches.clear();
    }
};

TEST_F(ItemUpdateTest, ColourEditsRewriteTheirLinesAndTheLinkedClientLines) {
    const struct {
        const char* name;
        bool in_tracker;
        QStringList expected_tracker; // lines changed in tracker_lines
        QStringList expected_client;  // lines changed in client_lines
    } cases[] = {
        {"ListBG", true, {"\"ListBG\" \"10 20 30 200\""}, {}},
        {"ListBG", false, {}, {"\"ListBG\" \"10 20 30 200\""}},
        {"BorderBright", true, {"\"BorderBright\" \"10 20 30 200\""}, {}},
        {"BorderBright", false, {}, {"\"BorderBright\" \"10 20 30 200\"", "\"BorderDark\" \"10 20 30 200\""}},
        {"Menu/BgColor", false, {}, {"\"WindowBG\" \"10 20 30 200\"", "\"Menu/BgColor\" \"10 20 30 200\""}},
        {"MenuColor", true, {"\"MenuColor\" \"10 20 30 200\""}, {}},
    };
    const QStringList tracker_before = session.model().tracker_lines.lines;
    const QStringList client_before = session.model().client_lines.lines;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.in_tracker ? " Tracker" : " Client"));
        session.model().tracker_lines.lines = tracker_before;
        session.model().client_lines.lines = client_before;
        const int slot = slot_of(session, c.name, c.in_tracker);
        session.set_color_item(slot, 10, 20, 30, 200);

        QStringList changed_tracker, changed_client;
        for (qsizetype i = 0; i < tracker_before.size(); ++i)
            if (session.model().tracker_lines.lines.at(i) != tracker_before.at(i))
                changed_tracker << session.model().tracker_lines.lines.at(i);
        for (qsizetype i = 0; i < client_before.size(); ++i)
            if (session.model().client_lines.lines.at(i) != client_before.at(i))
                changed_client << session.model().client_lines.lines.at(i);
        EXPECT_EQ(changed_tracker, c.expected_tracker);
        EXPECT_EQ(changed_client, c.expected_client);
        EXPECT_EQ(session.model().tracker_lines.lines.size(), tracker_before.size());
        EXPECT_EQ(session.model().client_lines.lines.size(), client_before.size());

        const ColorItem& item = session.model().color_items[slot];
        EXPECT_EQ((QList<int>{item.red, item.green, item.blue, item.alpha}), (QList<int>{10, 20, 30, 200}));
        EXPECT_EQ(view.swatches.last(), pack_rgb(10, 20, 30));
    }
}

TEST_F(ItemUpdateTest, WritingALineKeepsTheItemAndTheSwatch) {
    const int slot = slot_of(session, "ControlBG", true);
    session.write_color_line(slot, 300, 1, 2, 3);
    EXPECT_TRUE(session.model().tracker_lines.lines.contains("\"ControlBG\" \"300 1 2 3\""));
    EXPECT_EQ(session.model().color_items[slot].red, 76);
    EXPECT_TRUE(view.swatches.isEmpty());

    // A colour its list does not hold is not written, and nothing is reported.
    session.model().tracker_lines.lines = removed(session.model().tracker_lines.lines, "\"ControlBG\" \"");
    const QStringList before = session.model().tracker_lines.lines;
    session.set_color_item(slot, 5, 6, 7, 8);
    EXPECT_EQ(session.model().tracker_lines.lines, before);
    EXPECT_EQ(session.model().color_items[slot].red, 5);
    EXPECT_EQ(view.swatches, QVector<PackedRgb>{pack_rgb(5, 6, 7)});
    EXPECT_TRUE(platform.messages.isEmpty());

    session.set_color_item(-1, 1, 1, 1, 1);
    session.set_color_item(kItemSlots, 1, 1, 1, 1);
    session.set_color_item(color_count(), 1, 1, 1, 1); // a free slot
    EXPECT_EQ(session.model().tracker_lines.lines, before);
}

TEST_F(ItemUpdateTest, FontEditsRewriteBlock1) {
    const int slot = session.model().font_items.find("Default", true);
    const qsizetype tracker_size = session.model().tracker_lines.lines.size();

    session.set_font_item(slot, "Tahoma", 16, true, false, false, false);
    EXPECT_EQ(
        block_1(session.model().tracker_lines, "Default"),
        (QStringList{"\"name\" \"Tahoma\"", "\"tall\" \"16\"", "\"weight\" \"0\"", "\"italic\" \"1\""}));
    EXPECT_TRUE(session.model().font_items[slot].italic);
    EXPECT_EQ(session.model().tracker_lines.lines.size(), tracker_size + 1);

    // Every flag, in the game's key order; weight, symbol and yres are kept from the item.
    session.model().font_items[slot].symbol = true;
    session.model().font_items[slot].weight = 700;
    session.model().font_items[slot].yres = "480 599";
    session.set_font_item(slot, "Arial", 12.5f, true, true, true, true);
    EXPECT_EQ(block_1(session.model().tracker_lines, "Default"),
              (QStringList{"\"name\" \"Arial\"", "\"tall\" \"12.5\"", "\"weight\" \"700\"",
                           "\"symbol\" \"1\"", "\"underline\" \"1\"", "\"italic\" \"1\"",
                           "\"antialias\" \"1\"", "\"yres\" \"480 599\"", "\"dropshadow\" \"1\""}));

    // Turning the flags off removes their lines; DefaultBold, right after, is untouched.
    session.model().font_items[slot].symbol = false;
    session.model().font_items[slot].yres.clear();
    session.set_font_item(slot, "Tahoma", 16, false, false, false, false);
    EXPECT_EQ(block_1(session.model().tracker_lines, "Default"),
              (QStringList{"\"name\" \"Tahoma\"", "\"tall\" \"16\"", "\"weight\" \"700\""}));
    EXPECT_EQ(block_1(session.model().tracker_lines, "DefaultBold"),
              (QStringList{"\"name\" \"Tahoma\"", "\"tall\" \"16\"", "\"weight\" \"500\""}));
    EXPECT_TRUE(platform.messages.isEmpty());
}

TEST_F(ItemUpdateTest, OnlySizeBlock1IsRewritten) {
    // The Client list holds fonts with five size blocks; place a Client font item to write one.
    const int slot = font_count();
    FontItem& item = session.model().font_items[slot];
    item = FontItem{};
    item.name = "DefaultSmall";
    item.in_tracker = false;
    item.typeface = "Arial";
    item.tall = 20;
    const QStringList before = session.model().client_lines.lines;
    session.rewrite_font_block(slot);

    const qsizetype h = find_line_with_prefix(session.model().client_lines, "\"DefaultSmall\"");
    EXPECT_EQ(block_1(session.model().client_lines, "DefaultSmall"),
              (QStringList{"\"name\" \"Arial\"", "\"tall\" \"20\"", "\"weight\" \"0\""}));
    const qsizetype old_close = before.indexOf("}", h + 4);
    const qsizetype new_close = session.model().client_lines.lines.indexOf("}", h + 4);
    EXPECT_EQ(session.model().client_lines.lines.mid(new_close), before.mid(old_close));
}

TEST_F(ItemUpdateTest, DamagedFontDefinitionsAreReportedAndLeftAlone) {
    const int tracker_slot = session.model().font_items.find("Default", true);
    const int client_slot = font_count();
    session.model().font_items[client_slot] = session.model().font_items[tracker_slot];
    session.model().font_items[client_slot].in_tracker = false;
    session.model().font_items[client_slot].name = "Title";

    QStringList no_block_1 = session.model().tracker_lines.lines;
    no_block_1[position_of(no_block_1, "\"Default\"") + 2] = "\"2\"";
    QStringList unclosed = session.model().tracker_lines.lines.mid(
        0, position_of(session.model().tracker_lines.lines, "\"Default\"") + 6);
    QStringList cut_short = session.model().tracker_lines.lines.mid(
        0, position_of(session.model().tracker_lines.lines, "\"Default\"") + 3);
    QStringList client_no_block_1 = session.model().client_lines.lines;
    client_no_block_1[position_of(client_no_block_1, "\"Title\"") + 2] = "\"2\"";

    const struct {
        const char* what;
        int slot;
        QStringList tracker;
        QStringList client;
        const char* english;
        const char* spanish;
    } cases[] = {
        {"definition missing", tracker_slot, removed(session.model().tracker_lines.lines, "\"Default\""),
         session.model().client_lines.lines, "Unrecognized Error001 Updating Font On List1",
         "Error001 Actualizando Lista1"},
        {"list ends before block 1", tracker_slot, cut_short, session.model().client_lines.lines,
         "Unrecognized Error001 Updating Font On List1", "Error001 Actualizando Lista1"},
        {"no size block 1", tracker_slot, no_block_1, session.model().client_lines.lines,
         "Unrecognized Error002 Updating Font On List1", "Error002 Actualizando Lista1"},
        {"block 1 never closed", tracker_slot, unclosed, session.model().client_lines.lines,
         "Unrecognized Error002 Updating Font On List1", "Error002 Actualizando Lista1"},
        {"Client definition missing", client_slot, session.model().tracker_lines.lines,
         removed(session.model().client_lines.lines, "\"Title\""),
         "Unrecognized Error001 Updating Font On List3", "Error001 Actualizando Lista3"},
        {"Client without block 1", client_slot, session.model().tracker_lines.lines, client_no_block_1,
         "Unrecognized Error002 Updating Font On List3", "Error002 Actualizando Lista3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (Language language : {Language::English, Language::Spanish}) {
            session.settings().language = language;
            platform.messages.clear();
            session.model().tracker_lines.lines = c.tracker;
            session.model().client_lines.lines = c.client;
            session.set_font_item(c.slot, "Arial", 20, true, false, false, false);
            EXPECT_EQ(platform.message_texts(),
                      QStringList{QString::fromUtf8(language == Language::Spanish ? c.spanish : c.english)});
            EXPECT_EQ(session.model().tracker_lines.lines, c.tracker);
            EXPECT_EQ(session.model().client_lines.lines, c.client);
        }
    }
}

TEST_F(ItemUpdateTest, ApplyingAllItemsWritesEveryValueAndShowsTheSelectedSwatch) {
    session.model().color_items[slot_of(session, "SelectionBG2", false)].alpha = 99;
    session.model().color_items[slot_of(session, "BaseText", true)].red =
        1; // "Base Text" is color_labels's first entry
    session.model().font_items[session.model().font_items.find("MenuLarge", true)].antialias = true;
    session.model().restore_factory_lines(SchemeFile::Tracker);
    session.model().restore_factory_lines(SchemeFile::Client);
    session.apply_all_items();

    EXPECT_TRUE(session.model().client_lines.lines.contains("\"SelectionBG2\" \"255 255 255 99\""));
    EXPECT_TRUE(session.model().tracker_lines.lines.contains("\"BaseText\" \"1 222 211 255\""));
    EXPECT_EQ(block_1(session.model().tracker_lines, "MenuLarge"),
              (QStringList{"\"name\" \"Verdana\"", "\"tall\" \"18\"", "\"weight\" \"1000\"",
                           "\"antialias\" \"1\""}));
    EXPECT_EQ(session.model().client_lines.lines,
              replaced(client_after_load(), "\"SelectionBG2\" \"", "\"SelectionBG2\" \"255 255 255 99\""));
    EXPECT_EQ(view.swatches, QVector<PackedRgb>{pack_rgb(1, 222, 211)});

    session.set_color_labels({}); // nothing selected: no swatch
    session.apply_all_items();
    EXPECT_EQ(view.swatches.size(), 1);
}
