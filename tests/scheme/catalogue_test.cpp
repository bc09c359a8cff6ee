// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme/model_fixture.h"

// The catalogue matches on both name and in_tracker, so ListBG and SelectionBG get one label in
// the Tracker file and another in the Client file. The language is read each time an item is
// labelled.
TEST_F(SchemeModelTest, LabelsFollowTheCatalogue) {
    const struct {
        const char* name;
        bool in_tracker;
        const char* english;
        const char* spanish;
        bool alpha_editable;
    } cases[] = {
        {"ControlBG", true, "Controls Background", "Fondo De Controles", true},
        {"ListBG", true, "Lists Background", "Fondo De Listas", true},
        {"ListBG", false, "Scores Background", "Fondo Puntajes", true},
        {"SelectionBG", true, "Selection Background", "Fondo De Selección", false},
        {"SelectionBG", false, "CommandMenu Selection", "Selección En CommandMenu", true},
        {"BorderBright", false, "Command/Scores Borders", "Bordes Command/Puntajes", false},
        {"Menu/BgColor", false, "CommandMenu Background", "Fondo CommandMenu", true},
        {"ArmedMenuColor", true, "Desktop Menu Selected", "Menu De Escritorio Seleccionado", false},
        {"BrightControlText", false, "Scores Title Text", "Título De Puntajes", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        for (Language language : {Language::English, Language::Spanish}) {
            session.settings().language = language;
            // Slot 0 is reset for every case and language, so no field from the previous case can
            // make a check pass.
            ColorItem& item = session.model().color_items[0];
            item = ColorItem{};
            item.name = c.name;
            item.in_tracker = c.in_tracker;
            // alpha_editable starts as the opposite of the expected value, so the check below
            // shows that label_color_item sets it rather than leaving it as it was.
            item.alpha_editable = !c.alpha_editable;
            ASSERT_TRUE(session.label_color_item(0));
            EXPECT_EQ(item.label, QString::fromUtf8(language == Language::English ? c.english : c.spanish));
            EXPECT_EQ(item.alpha_editable, c.alpha_editable);
        }
    }

    // Not catalogued: the label stays, the slider is off. Menu/BgColor exists only in the Client file.
    for (const auto& [name, in_tracker] : {std::pair{"TitleBG", true}, std::pair{"Menu/BgColor", true},
                                           std::pair{"WindowBG", false}, std::pair{"controlbg", true}}) {
        // An item missing from the catalogue makes label_color_item return false, keep its label
        // and turn alpha_editable off. "controlbg" shows that names are matched with letter case,
        // and Menu/BgColor with in_tracker true shows that the file counts too.
        ColorItem& item = session.model().color_items[0];
        item = ColorItem{};
        item.name = name;
        item.in_tracker = in_tracker;
        item.label = "kept";
        item.alpha_editable = true;
        EXPECT_FALSE(session.label_color_item(0)) << name;
        EXPECT_EQ(item.label, "kept");
        EXPECT_FALSE(item.alpha_editable);
    }

    FontItem& font_item = session.model().font_items[0];
    font_item.name = "MenuLarge";
    font_item.in_tracker = false;
    EXPECT_FALSE(session.label_font_item(0)); // a Client font is never catalogued
    // Once the same font is marked as Tracker, it is found, and the Spanish label is taken from
    // the language set just before the call.
    font_item.in_tracker = true;
    session.settings().language = Language::Spanish;
    EXPECT_TRUE(session.label_font_item(0));
    EXPECT_EQ(font_item.label, "Menu Del Escritorio");
    // Slots outside 0 to kItemSlots - 1 are refused with false, on both sides of the range.
    EXPECT_FALSE(session.label_color_item(-1));
    EXPECT_FALSE(session.label_font_item(kItemSlots));
}

// With nothing parsed, the completion gives the catalogue with the factory values: the same
// items the factory texts give, except MenuLarge, which the catalogue smooths.
TEST_F(SchemeModelTest, CompletionOfEmptyTablesGivesTheFactoryItems) {
    // On empty tables both completions succeed and add the whole catalogue in its own order: 26
    // colours with BorderBright in slot 0 and Menu/BgColor in slot 18, and 4 fonts.
    ASSERT_TRUE(session.add_missing_colors());
    ASSERT_TRUE(session.add_missing_fonts());
    EXPECT_EQ(color_count(), 26);
    EXPECT_EQ(font_count(), 4);
    EXPECT_EQ(session.model().color_items[0].name, "BorderBright");
    EXPECT_EQ(session.model().color_items[18].name, "Menu/BgColor");
    // Copies are kept because parse_factory below refills the same tables.
    const ColorTable completed_colors = session.model().color_items;
    const FontTable completed_fonts = session.model().font_items;

    parse_factory();
    for (int slot = 0; slot < 26; ++slot) {
        const ColorItem& added = completed_colors[slot];
        // Each added item is compared with the parsed factory item that color() returns for the
        // same name and in_tracker, so a Tracker ListBG is not compared with the Client one.
        const ColorItem& parsed = color(added.name.toLatin1().constData(), added.in_tracker);
        SCOPED_TRACE(added.name.toStdString());
        EXPECT_EQ(added.label, parsed.label);
        EXPECT_EQ(added.alpha_editable, parsed.alpha_editable);
        EXPECT_EQ((QList<int>{added.red, added.green, added.blue, added.alpha}),
                  (QList<int>{parsed.red, parsed.green, parsed.blue, parsed.alpha}));
    }
    for (int slot = 0; slot < 4; ++slot) {
        const FontItem& added = completed_fonts[slot];
        const FontItem& parsed = font(added.name.toLatin1().constData());
        SCOPED_TRACE(added.name.toStdString());
        EXPECT_EQ(added.label, parsed.label);
        EXPECT_EQ(added.typeface, parsed.typeface);
        EXPECT_EQ(added.tall, parsed.tall);
        EXPECT_EQ(added.weight, parsed.weight);
        // Antialiasing is the one field where completion and factory text differ: only MenuLarge
        // gets it from completion, and the parsed factory fonts have none. Completion never sets
        // yres.
        EXPECT_EQ(added.antialias, added.name == "MenuLarge");
        EXPECT_FALSE(parsed.antialias);
        EXPECT_TRUE(added.yres.isEmpty());
    }
}

TEST_F(SchemeModelTest, CompletionNeedingA32ndItemFails) {
    // Filling 30 slots with one repeated name leaves every other catalogue item missing, but only
    // one free slot to put them in.
    for (int slot = 0; slot < 30; ++slot) {
        session.model().color_items[slot].name = "BaseText";
        session.model().font_items[slot].name = "Default";
    }
    // Slot 30 takes one missing item; the next would be a 32nd.
    EXPECT_FALSE(session.add_missing_colors());
    EXPECT_FALSE(session.add_missing_fonts());
    // The failed completion still keeps what it added: slot 30 holds the first missing item, and
    // the table has no free slot left, so first_free_slot reports kItemSlots.
    EXPECT_EQ(session.model().color_items[30].name, "BorderBright");
    EXPECT_EQ(session.model().color_items.first_free_slot(), kItemSlots);
}

TEST_F(SchemeModelTest, ClearingEmptiesEverySlot) {
    parse_factory();
    // Slot 30 lies past the parsed items, which shows that clear reaches every slot and not only
    // the filled ones.
    session.model().color_items[30].name = "x";
    session.model().color_items.clear();
    session.model().font_items.clear();
    for (int slot = 0; slot < kItemSlots; ++slot) {
        const ColorItem& c = session.model().color_items[slot];
        EXPECT_TRUE(c.name.isEmpty() && c.label.isEmpty() && c.red == 0 && c.alpha == 0 && !c.alpha_editable);
        // After clear, in_tracker is true while every other flag is false, so a cleared slot
        // counts as a Tracker slot.
        EXPECT_TRUE(c.in_tracker);
        const FontItem& f = session.model().font_items[slot];
        EXPECT_TRUE(f.name.isEmpty() && f.typeface.isEmpty() && f.tall == 0 && f.weight == 0 && !f.italic &&
                    f.yres.isEmpty());
        EXPECT_TRUE(f.in_tracker);
    }
    EXPECT_EQ(session.model().color_items.first_free_slot(), 0);
    EXPECT_EQ(session.model().font_items.first_free_slot(), 0);
}

TEST_F(SchemeModelTest, LabelListsAreSortedWithoutRegardToCase) {
    // Installed fonts are sorted without regard to letter case. Names that differ only in case are
    // both kept, in the order they were given: "Arial" comes before "arial".
    platform.fonts = {"verdana", "Arial", "tahoma", "Courier New", "arial"};
    session.load_installed_fonts();
    EXPECT_EQ(session.installed_fonts(), (QStringList{"Arial", "arial", "Courier New", "tahoma", "verdana"}));

    QStringList combo{"b", "B", "c"};
    // insert_sorted puts a new entry after every entry equal to it when case is ignored. Here "b"
    // goes after "b" and "B", "A" goes first and "d" goes last.
    insert_sorted(combo, "b");
    insert_sorted(combo, "A");
    insert_sorted(combo, "d");
    EXPECT_EQ(combo, (QStringList{"A", "b", "B", "b", "c", "d"}));

    // An empty table leaves the list empty and selects nothing.
    session.rebuild_color_labels();
    session.rebuild_font_labels();
    EXPECT_TRUE(session.color_labels().isEmpty());
    EXPECT_TRUE(view.calls.isEmpty());
}

TEST_F(SchemeModelTest, LookupsFindTheFirstMatchOrNothing) {
    parse_factory();
    // After parsing, Tracker items sit in slots below 18 and Client items from 18 on, so the same
    // name is found at two different slots depending on in_tracker.
    const int tracker_list = session.model().color_items.find("ListBG", true);
    const int client_list = session.model().color_items.find("ListBG", false);
    ASSERT_GE(tracker_list, 0);
    EXPECT_GE(client_list, 18);
    EXPECT_LT(tracker_list, 18);
    EXPECT_EQ(session.model().color_items.find_by_label("Scores Background"), client_list);
    // find_by_label tells letter case apart and returns -1 when nothing matches.
    EXPECT_EQ(session.model().color_items.find_by_label("scores background"), -1);
    EXPECT_EQ(session.model().color_items.find("TitleBG", true), -1);
    EXPECT_EQ(session.model().color_items.find("Menu/BgColor", true), -1);
    EXPECT_EQ(session.model().font_items.find("Default", false), -1);
    EXPECT_EQ(session.model().font_items.find_by_label("List Items"),
              session.model().font_items.find("DefaultSmall", true));

    // The list index maps an item to the position of its label in the combo list. An item that is
    // not in the tables, or whose label was removed from the list, gives 0 and not -1.
    EXPECT_EQ(session.color_labels().at(session.color_list_index("ListBG", false)), "Scores Background");
    EXPECT_EQ(session.font_labels().at(session.font_list_index("MenuLarge", true)), "Desktop Menu");
    EXPECT_EQ(session.color_list_index("TitleBG", true), 0);
    EXPECT_EQ(session.font_list_index("Marlett", true), 0);
    QStringList labels = session.color_labels();
    labels.removeAll("Scores Background");
    session.set_color_labels(labels);
    EXPECT_EQ(session.color_list_index("ListBG", false), 0);

    // The label and font lookups take the first of equal entries and tell letter case apart.
    EXPECT_EQ(QStringList({"a", "b", "b"}).indexOf("b"), 1);
    EXPECT_EQ(QStringList({"a"}).indexOf("A"), -1);
    EXPECT_TRUE(QStringList({"a", "b"}).contains("b"));
    EXPECT_FALSE(QStringList().contains("b"));
    const LineList list{SchemeFile::Tracker, {"Scheme", "\"BaseText\" \"1 2 3 4\"", "\"BaseText\" \"5\""}};
    // find_line_with_prefix returns the first line that starts with the prefix, here 1 and not 2.
    // A prefix that matches only part of a quoted name finds nothing.
    EXPECT_EQ(find_line_with_prefix(list, "\"BaseText\" \""), 1);
    EXPECT_EQ(find_line_with_prefix(list, "\"Base\" "), -1);
}

TEST(PackedRgb, ClampsEachChannel) {
    // pack_rgb puts red in the low byte, green times 256 and blue times 65536. Each channel is
    // first clamped to 0..255, so 300 becomes 255 and -5 becomes 0.
    EXPECT_EQ(pack_rgb(1, 2, 3), 1u + 2u * 256u + 3u * 65536u);
    EXPECT_EQ(pack_rgb(300, -5, 255), 255u + 0u + 255u * 65536u);
}
