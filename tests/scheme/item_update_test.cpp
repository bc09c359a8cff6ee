// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme/model_fixture.h"

#include "scheme/item_update.h"

namespace {

// Slot index of the named colour item, looked up in the Tracker or the Client list as chosen.
int slot_of(const SchemeModel& model, const char* name, bool in_tracker) {
    return model.color_items.find(QString::fromLatin1(name), in_tracker);
}

// The key lines of size block "1" of a font definition.
QStringList block_1(const LineList& list, const char* name) {
    QStringList lines;
    // The key lines start four lines after the definition's name: "{", the size-block name, its
    // "{", then the keys; they run up to the block's closing "}".
    qsizetype position = find_line_with_prefix(list, QStringLiteral("\"%1\"").arg(QLatin1String(name))) + 4;
    while (list.lines.at(position) != "}")
        lines << list.lines.at(position++);
    return lines;
}

} // namespace

// Every test starts from the parsed factory texts and requires that parsing reported no fault.
class ItemUpdateTest : public SchemeModelTest {
protected:
    void SetUp() override {
        SchemeModelTest::SetUp();
        parse_factory();
        ASSERT_TRUE(faults.isEmpty());
    }
};

// The same name is a different item in each list; some Client colours also rewrite linked lines:
// BorderBright also writes BorderDark, and Menu/BgColor also writes WindowBG.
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
    // Snapshots are restored before each case so edits never build up from case to case.
    const QStringList tracker_before = model.tracker_lines.lines;
    const QStringList client_before = model.client_lines.lines;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.in_tracker ? " Tracker" : " Client"));
        model.tracker_lines.lines = tracker_before;
        model.client_lines.lines = client_before;
        const int slot = slot_of(model, c.name, c.in_tracker);
        set_color_item(model, slot, 10, 20, 30, 200);

        QStringList changed_tracker, changed_client;
        // A line-by-line comparison with the snapshot gives the changed lines in list order; the
        // sizes must stay equal, so no line is inserted or dropped.
        for (qsizetype i = 0; i < tracker_before.size(); ++i)
            if (model.tracker_lines.lines.at(i) != tracker_before.at(i))
                changed_tracker << model.tracker_lines.lines.at(i);
        for (qsizetype i = 0; i < client_before.size(); ++i)
            if (model.client_lines.lines.at(i) != client_before.at(i))
                changed_client << model.client_lines.lines.at(i);
        EXPECT_EQ(changed_tracker, c.expected_tracker);
        EXPECT_EQ(changed_client, c.expected_client);
        EXPECT_EQ(model.tracker_lines.lines.size(), tracker_before.size());
        EXPECT_EQ(model.client_lines.lines.size(), client_before.size());

        const ColorItem& item = model.color_items[slot];
        EXPECT_EQ((QList<int>{item.red, item.green, item.blue, item.alpha}), (QList<int>{10, 20, 30, 200}));
    }
}

TEST_F(ItemUpdateTest, WritingALineKeepsTheItemAndTheSwatch) {
    const int slot = slot_of(model, "ControlBG", true);
    // Writes only the list line; the item keeps its factory red of 76, and 300 is written as
    // given.
    write_color_line(model, slot, 300, 1, 2, 3);
    EXPECT_TRUE(model.tracker_lines.lines.contains("\"ControlBG\" \"300 1 2 3\""));
    EXPECT_EQ(model.color_items[slot].red, 76);

    // A colour its list does not hold is not written, and nothing is reported.
    model.tracker_lines.lines = removed(model.tracker_lines.lines, "\"ControlBG\" \"");
    const QStringList before = model.tracker_lines.lines;
    set_color_item(model, slot, 5, 6, 7, 8);
    EXPECT_EQ(model.tracker_lines.lines, before);
    EXPECT_EQ(model.color_items[slot].red, 5);

    // Slots -1 and kItemSlots lie outside the table, and color_count() is the first free slot;
    // none of them may change any line or give the free slot a name.
    const SchemeModel unchanged = model;
    set_color_item(model, -1, 1, 1, 1, 1);
    set_color_item(model, kItemSlots, 1, 1, 1, 1);
    set_color_item(model, color_count(), 1, 1, 1, 1); // a free slot
    EXPECT_EQ(model.tracker_lines.lines, before);
    EXPECT_TRUE(model.same_lines(unchanged));
    EXPECT_TRUE(model.color_items[color_count()].name.isEmpty());
}

TEST_F(ItemUpdateTest, FontEditsRewriteBlock1) {
    // The arguments are typeface, size and four flags; the first flag is italic, as the item check
    // below shows.
    const int slot = model.font_items.find("Default", true);
    const qsizetype tracker_size = model.tracker_lines.lines.size();

    EXPECT_EQ(set_font_item(model, slot, "Tahoma", 16, true, false, false, false), FontBlockWrite::Written);
    EXPECT_EQ(block_1(model.tracker_lines, "Default"), (QStringList{"\"name\" \"Tahoma\"", "\"tall\" \"16\"",
                                                                    "\"weight\" \"0\"", "\"italic\" \"1\""}));
    EXPECT_TRUE(model.font_items[slot].italic);
    // One more line: the italic key is inserted into block 1.
    EXPECT_EQ(model.tracker_lines.lines.size(), tracker_size + 1);

    // Every flag, in the game's key order; weight, symbol and yres are kept from the item.
    model.font_items[slot].symbol = true;
    model.font_items[slot].weight = 700;
    model.font_items[slot].yres = "480 599";
    // A fractional size is written as "12.5".
    EXPECT_EQ(set_font_item(model, slot, "Arial", 12.5f, true, true, true, true), FontBlockWrite::Written);
    EXPECT_EQ(block_1(model.tracker_lines, "Default"),
              (QStringList{"\"name\" \"Arial\"", "\"tall\" \"12.5\"", "\"weight\" \"700\"",
                           "\"symbol\" \"1\"", "\"underline\" \"1\"", "\"italic\" \"1\"",
                           "\"antialias\" \"1\"", "\"yres\" \"480 599\"", "\"dropshadow\" \"1\""}));

    // Turning the flags off removes their lines; DefaultBold, right after, is untouched.
    model.font_items[slot].symbol = false;
    model.font_items[slot].yres.clear();
    // Weight 700 is kept from the item even though the flags are all cleared.
    EXPECT_EQ(set_font_item(model, slot, "Tahoma", 16, false, false, false, false), FontBlockWrite::Written);
    EXPECT_EQ(block_1(model.tracker_lines, "Default"),
              (QStringList{"\"name\" \"Tahoma\"", "\"tall\" \"16\"", "\"weight\" \"700\""}));
    // DefaultBold's block follows Default's, so an unchanged block shows the rewrite stayed inside
    // Default.
    EXPECT_EQ(block_1(model.tracker_lines, "DefaultBold"),
              (QStringList{"\"name\" \"Tahoma\"", "\"tall\" \"16\"", "\"weight\" \"500\""}));
}

TEST_F(ItemUpdateTest, OnlySizeBlock1IsRewritten) {
    // The Client list holds fonts with five size blocks; place a Client font item to write one.
    const int slot = font_count();
    FontItem& item = model.font_items[slot];
    item = FontItem{};
    item.name = "DefaultSmall";
    item.in_tracker = false;
    item.typeface = "Arial";
    item.tall = 20;
    const QStringList before = model.client_lines.lines;
    EXPECT_EQ(rewrite_font_block(model, slot), FontBlockWrite::Written);

    const qsizetype h = find_line_with_prefix(model.client_lines, "\"DefaultSmall\"");
    EXPECT_EQ(block_1(model.client_lines, "DefaultSmall"),
              (QStringList{"\"name\" \"Arial\"", "\"tall\" \"20\"", "\"weight\" \"0\""}));
    // Searching for "}" from the first key finds block 1's closing brace; everything from there
    // on, including the other size blocks, must match the old list.
    const qsizetype old_close = before.indexOf("}", h + 4);
    const qsizetype new_close = model.client_lines.lines.indexOf("}", h + 4);
    EXPECT_EQ(model.client_lines.lines.mid(new_close), before.mid(old_close));
}

TEST_F(ItemUpdateTest, DamagedFontDefinitionsAreReportedAndLeftAlone) {
    const int tracker_slot = model.font_items.find("Default", true);
    // A copy of the Tracker item moved into the first free slot and renamed Title, so it refers to
    // a Client definition.
    const int client_slot = font_count();
    model.font_items[client_slot] = model.font_items[tracker_slot];
    model.font_items[client_slot].in_tracker = false;
    model.font_items[client_slot].name = "Title";

    QStringList no_block_1 = model.tracker_lines.lines;
    // Two lines below the name stands the size-block name, replaced here with "\"2\"".
    no_block_1[position_of(no_block_1, "\"Default\"") + 2] = "\"2\"";
    QStringList unclosed =
        model.tracker_lines.lines.mid(0, position_of(model.tracker_lines.lines, "\"Default\"") + 6);
    QStringList cut_short =
        model.tracker_lines.lines.mid(0, position_of(model.tracker_lines.lines, "\"Default\"") + 3);
    QStringList client_no_block_1 = model.client_lines.lines;
    client_no_block_1[position_of(client_no_block_1, "\"Title\"") + 2] = "\"2\"";

    const struct {
        const char* what;
        int slot;
        QStringList tracker;
        QStringList client;
        FontBlockWrite outcome; // the definition missing, or not in the expected shape
    } cases[] = {
        {"definition missing", tracker_slot, removed(model.tracker_lines.lines, "\"Default\""),
         model.client_lines.lines, FontBlockWrite::DefinitionMissing},
        {"list ends before block 1", tracker_slot, cut_short, model.client_lines.lines,
         FontBlockWrite::DefinitionMissing},
        {"no size block 1", tracker_slot, no_block_1, model.client_lines.lines,
         FontBlockWrite::DefinitionDamaged},
        {"block 1 never closed", tracker_slot, unclosed, model.client_lines.lines,
         FontBlockWrite::DefinitionDamaged},
        {"Client definition missing", client_slot, model.tracker_lines.lines,
         removed(model.client_lines.lines, "\"Title\""), FontBlockWrite::DefinitionMissing},
        {"Client without block 1", client_slot, model.tracker_lines.lines, client_no_block_1,
         FontBlockWrite::DefinitionDamaged},
    };
    // Both writers must return the same outcome and leave both lists exactly as given.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        model.tracker_lines.lines = c.tracker;
        model.client_lines.lines = c.client;
        EXPECT_EQ(set_font_item(model, c.slot, "Arial", 20, true, false, false, false), c.outcome);
        EXPECT_EQ(model.tracker_lines.lines, c.tracker);
        EXPECT_EQ(model.client_lines.lines, c.client);
        EXPECT_EQ(rewrite_font_block(model, c.slot), c.outcome);
        EXPECT_EQ(model.tracker_lines.lines, c.tracker);
        EXPECT_EQ(model.client_lines.lines, c.client);
    }
}

TEST_F(ItemUpdateTest, ApplyingAllItemsWritesEveryValue) {
    // Item values are changed, then the lines are reset to factory text, so only apply_all_items
    // can bring the new values into the lines.
    model.color_items[slot_of(model, "SelectionBG2", false)].alpha = 99;
    model.color_items[slot_of(model, "BaseText", true)].red = 1;
    model.font_items[model.font_items.find("MenuLarge", true)].antialias = true;
    model.restore_factory_lines(SchemeFile::Tracker);
    model.restore_factory_lines(SchemeFile::Client);
    apply_all_items(model);

    EXPECT_TRUE(model.client_lines.lines.contains("\"SelectionBG2\" \"255 255 255 99\""));
    // BaseText's red goes from 216 to 1; the other three values stay.
    EXPECT_TRUE(model.tracker_lines.lines.contains("\"BaseText\" \"1 222 211 255\""));
    EXPECT_EQ(block_1(model.tracker_lines, "MenuLarge"),
              (QStringList{"\"name\" \"Verdana\"", "\"tall\" \"18\"", "\"weight\" \"1000\"",
                           "\"antialias\" \"1\""}));
    // Apart from SelectionBG2, the Client lines come out exactly as loaded, so rewriting unchanged
    // items alters no text.
    EXPECT_EQ(model.client_lines.lines,
              replaced(client_after_load(), "\"SelectionBG2\" \"", "\"SelectionBG2\" \"255 255 255 99\""));
    // Writing them again changes nothing.
    const SchemeModel written = model;
    apply_all_items(model);
    EXPECT_TRUE(model.same_lines(written));
}
