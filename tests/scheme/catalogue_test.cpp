#include "scheme/model_fixture.h"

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
        for (int idioma : {0, 1}) {
            session.Idioma = static_cast<int16_t>(idioma);
            ColorItem& item = session.ColorItems[0];
            item = ColorItem{};
            item.Name = c.name;
            item.InTracker = c.in_tracker;
            item.AlphaEditable = !c.alpha_editable;
            ASSERT_TRUE(session.label_color_item(0));
            EXPECT_EQ(item.Label, QString::fromUtf8(idioma == 0 ? c.english : c.spanish));
            EXPECT_EQ(item.AlphaEditable, c.alpha_editable);
        }
    }

    // Not catalogued: the label stays, the slider is off. Menu/BgColor exists only in the Client file.
    for (const auto& [name, in_tracker] : {std::pair{"TitleBG", true}, std::pair{"Menu/BgColor", true},
                                           std::pair{"WindowBG", false}, std::pair{"controlbg", true}}) {
        ColorItem& item = session.ColorItems[0];
        item = ColorItem{};
        item.Name = name;
        item.InTracker = in_tracker;
        item.Label = "kept";
        item.AlphaEditable = true;
        EXPECT_FALSE(session.label_color_item(0)) << name;
        EXPECT_EQ(item.Label, "kept");
        EXPECT_FALSE(item.AlphaEditable);
    }

    FontItem& font_item = session.FontItems[0];
    font_item.Name = "MenuLarge";
    font_item.InTracker = false;
    EXPECT_FALSE(session.label_font_item(0)); // a Client font is never catalogued
    font_item.InTracker = true;
    session.Idioma = 1;
    EXPECT_TRUE(session.label_font_item(0));
    EXPECT_EQ(font_item.Label, "Menu Del Escritorio");
    EXPECT_FALSE(session.label_color_item(-1));
    EXPECT_FALSE(session.label_font_item(kItemSlots));
}

// With nothing parsed, the completion gives the catalogue with the factory values: the same
// items the factory texts give, except MenuLarge, which the catalogue smooths.
TEST_F(SchemeModelTest, CompletionOfEmptyTablesGivesTheFactoryItems) {
    ASSERT_TRUE(session.add_missing_colors());
    ASSERT_TRUE(session.add_missing_fonts());
    EXPECT_EQ(color_count(), 26);
    EXPECT_EQ(font_count(), 4);
    EXPECT_EQ(session.ColorItems[0].Name, "BorderBright");
    EXPECT_EQ(session.ColorItems[18].Name, "Menu/BgColor");
    const ColorTable completed_colors = session.ColorItems;
    const FontTable completed_fonts = session.FontItems;

    parse_factory();
    for (int slot = 0; slot < 26; ++slot) {
        const ColorItem& added = completed_colors[slot];
        const ColorItem& parsed = color(added.Name.toLatin1().constData(), added.InTracker);
        SCOPED_TRACE(added.Name.toStdString());
        EXPECT_EQ(added.Label, parsed.Label);
        EXPECT_EQ(added.AlphaEditable, parsed.AlphaEditable);
        EXPECT_EQ((QList<int>{added.Red, added.Green, added.Blue, added.Alpha}),
                  (QList<int>{parsed.Red, parsed.Green, parsed.Blue, parsed.Alpha}));
    }
    for (int slot = 0; slot < 4; ++slot) {
        const FontItem& added = completed_fonts[slot];
        const FontItem& parsed = font(added.Name.toLatin1().constData());
        SCOPED_TRACE(added.Name.toStdString());
        EXPECT_EQ(added.Label, parsed.Label);
        EXPECT_EQ(added.FontName, parsed.FontName);
        EXPECT_EQ(added.Tall, parsed.Tall);
        EXPECT_EQ(added.Weight, parsed.Weight);
        EXPECT_EQ(added.Antialias, added.Name == "MenuLarge");
        EXPECT_FALSE(parsed.Antialias);
        EXPECT_TRUE(added.Yres.isEmpty());
    }
}

TEST_F(SchemeModelTest, CompletionNeedingA32ndItemFails) {
    for (int slot = 0; slot < 30; ++slot) {
        session.ColorItems[slot].Name = "BaseText";
        session.FontItems[slot].Name = "Default";
    }
    // Slot 30 takes one missing item; the next would be a 32nd.
    EXPECT_FALSE(session.add_missing_colors());
    EXPECT_FALSE(session.add_missing_fonts());
    EXPECT_EQ(session.ColorItems[30].Name, "BorderBright");
    EXPECT_EQ(session.first_free_color_slot(), kItemSlots);
}

TEST_F(SchemeModelTest, ClearingEmptiesEverySlot) {
    parse_factory();
    session.ColorItems[30].Name = "x";
    session.clear_color_items();
    session.clear_font_items();
    for (int slot = 0; slot < kItemSlots; ++slot) {
        const ColorItem& c = session.ColorItems[slot];
        EXPECT_TRUE(c.Name.isEmpty() && c.Label.isEmpty() && c.Red == 0 && c.Alpha == 0 && !c.AlphaEditable);
        EXPECT_TRUE(c.InTracker);
        const FontItem& f = session.FontItems[slot];
        EXPECT_TRUE(f.Name.isEmpty() && f.FontName.isEmpty() && f.Tall == 0 && f.Weight == 0 && !f.Italic &&
                    f.Yres.isEmpty());
        EXPECT_TRUE(f.InTracker);
    }
    EXPECT_EQ(session.first_free_color_slot(), 0);
    EXPECT_EQ(session.first_free_font_slot(), 0);
}

TEST_F(SchemeModelTest, LabelListsAreSortedWithoutRegardToCase) {
    platform.fonts = {"verdana", "Arial", "tahoma", "Courier New", "arial"};
    session.fill_installed_fonts();
    EXPECT_EQ(session.Combo3, (QStringList{"Arial", "arial", "Courier New", "tahoma", "verdana"}));

    QStringList combo{"b", "B", "c"};
    insert_sorted(combo, "b");
    insert_sorted(combo, "A");
    insert_sorted(combo, "d");
    EXPECT_EQ(combo, (QStringList{"A", "b", "B", "b", "c", "d"}));

    // An empty table leaves the list empty and selects nothing.
    session.fill_color_list();
    session.fill_font_list();
    EXPECT_TRUE(session.Combo1.isEmpty());
    EXPECT_TRUE(view.calls.isEmpty());
}

TEST_F(SchemeModelTest, LookupsFindTheFirstMatchOrNothing) {
    parse_factory();
    const int tracker_list = session.find_color_item("ListBG", true);
    const int client_list = session.find_color_item("ListBG", false);
    ASSERT_GE(tracker_list, 0);
    EXPECT_GE(client_list, 18);
    EXPECT_LT(tracker_list, 18);
    EXPECT_EQ(session.find_color_by_label("Scores Background"), client_list);
    EXPECT_EQ(session.find_color_by_label("scores background"), -1);
    EXPECT_EQ(session.find_color_item("TitleBG", true), -1);
    EXPECT_EQ(session.find_color_item("Menu/BgColor", true), -1);
    EXPECT_EQ(session.find_font_item("Default", false), -1);
    EXPECT_EQ(session.find_font_by_label("List Items"), session.find_font_item("DefaultSmall", true));

    EXPECT_EQ(session.Combo1.at(session.color_list_index("ListBG", false)), "Scores Background");
    EXPECT_EQ(session.Combo2.at(session.font_list_index("MenuLarge", true)), "Desktop Menu");
    EXPECT_EQ(session.color_list_index("TitleBG", true), 0);
    EXPECT_EQ(session.font_list_index("Marlett", true), 0);
    session.Combo1.removeAll("Scores Background");
    EXPECT_EQ(session.color_list_index("ListBG", false), 0);

    EXPECT_EQ(combo_index_of({"a", "b", "b"}, "b"), 1);
    EXPECT_EQ(combo_index_of({"a"}, "A"), -1);
    EXPECT_TRUE(combo_contains({"a", "b"}, "b"));
    EXPECT_FALSE(combo_contains({}, "b"));
    const LineList list{"List1", {"Scheme", "\"BaseText\" \"1 2 3 4\"", "\"BaseText\" \"5\""}};
    EXPECT_EQ(find_line_with_prefix(list, "\"BaseText\" \""), 1);
    EXPECT_EQ(find_line_with_prefix(list, "\"Base\" "), -1);
}

TEST(OleColor, ClampsEachChannel) {
    EXPECT_EQ(ole_color(1, 2, 3), 1u + 2u * 256u + 3u * 65536u);
    EXPECT_EQ(ole_color(300, -5, 255), 255u + 0u + 255u * 65536u);
}
