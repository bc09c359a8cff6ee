// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme/model_fixture.h"

#include "platform/qt_translations.h"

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
        EXPECT_TRUE(is_catalogued_color(c.name, c.in_tracker));
        ASSERT_NE(color_label_source(c.name, c.in_tracker), nullptr);
        EXPECT_STREQ(color_label_source(c.name, c.in_tracker), c.english);
        ColorItem item;
        item.name = c.name;
        item.in_tracker = c.in_tracker;
        item.alpha_editable = !c.alpha_editable;
        EXPECT_TRUE(take_catalogue_settings(item));
        EXPECT_EQ(item.alpha_editable, c.alpha_editable);
        EXPECT_TRUE(item.label.isEmpty()); // the core labels nothing
        for (Language language : {Language::English, Language::Spanish}) {
            const QString expected = QString::fromUtf8(language == Language::English ? c.english : c.spanish);
            EXPECT_EQ(translated_text(language, "ColorItem", color_label_source(c.name, c.in_tracker)),
                      expected);
            SchemeModel one;
            one.color_items[0] = item;
            EXPECT_EQ(labelled(one, language).color_items[0].label, expected) << language_name(language);
        }
    }

    // Not catalogued: the label stays, the slider is off. Menu/BgColor exists only in the Client file.
    for (const auto& [name, in_tracker] : {std::pair{"TitleBG", true}, std::pair{"Menu/BgColor", true},
                                           std::pair{"WindowBG", false}, std::pair{"controlbg", true}}) {
        SchemeModel one;
        ColorItem& item = one.color_items[0];
        item.name = name;
        item.in_tracker = in_tracker;
        item.label = "kept";
        item.alpha_editable = true;
        EXPECT_FALSE(is_catalogued_color(name, in_tracker)) << name;
        EXPECT_EQ(color_label_source(name, in_tracker), nullptr) << name;
        EXPECT_FALSE(take_catalogue_settings(item)) << name;
        EXPECT_FALSE(item.alpha_editable);
        EXPECT_EQ(labelled(one, Language::Spanish).color_items[0].label, "kept");
    }

    SchemeModel fonts;
    FontItem& font_item = fonts.font_items[0];
    font_item.name = "MenuLarge";
    font_item.in_tracker = false;
    EXPECT_EQ(font_label_source("MenuLarge", false), nullptr); // a Client font is never catalogued
    EXPECT_FALSE(is_catalogued_font("MenuLarge", false));
    EXPECT_TRUE(labelled(fonts, Language::Spanish).font_items[0].label.isEmpty());
    font_item.in_tracker = true;
    EXPECT_STREQ(font_label_source("MenuLarge", true), "Desktop Menu");
    EXPECT_EQ(labelled(fonts, Language::Spanish).font_items[0].label, "Menu Del Escritorio");

    // Only the used slots, which run unbroken from slot 0, are labelled.
    SchemeModel gap;
    gap.color_items[1].name = "ControlBG";
    gap.font_items[1].name = "MenuLarge";
    const SchemeModel gap_labelled = labelled(gap);
    EXPECT_TRUE(gap_labelled.color_items[1].label.isEmpty());
    EXPECT_TRUE(gap_labelled.font_items[1].label.isEmpty());
}

// With nothing parsed, the completion gives the catalogue with the factory values: the same
// items the factory texts give, except MenuLarge, which the catalogue smooths.
TEST_F(SchemeModelTest, CompletionOfEmptyTablesGivesTheFactoryItems) {
    ColorTable completed_colors;
    FontTable completed_fonts;
    ASSERT_TRUE(add_missing_colors(completed_colors));
    ASSERT_TRUE(add_missing_fonts(completed_fonts));
    EXPECT_EQ(completed_colors.first_free_slot(), 26);
    EXPECT_EQ(completed_fonts.first_free_slot(), 4);
    EXPECT_EQ(completed_colors[0].name, "BorderBright");
    EXPECT_EQ(completed_colors[18].name, "Menu/BgColor");

    parse_factory();
    for (int slot = 0; slot < 26; ++slot) {
        const ColorItem& added = completed_colors[slot];
        const ColorItem& parsed = color(added.name.toLatin1().constData(), added.in_tracker);
        SCOPED_TRACE(added.name.toStdString());
        EXPECT_TRUE(added.label.isEmpty());
        EXPECT_TRUE(parsed.label.isEmpty());
        EXPECT_NE(color_label_source(added.name, added.in_tracker), nullptr);
        EXPECT_EQ(added.alpha_editable, parsed.alpha_editable);
        EXPECT_EQ((QList<int>{added.red, added.green, added.blue, added.alpha}),
                  (QList<int>{parsed.red, parsed.green, parsed.blue, parsed.alpha}));
    }
    for (int slot = 0; slot < 4; ++slot) {
        const FontItem& added = completed_fonts[slot];
        const FontItem& parsed = font(added.name.toLatin1().constData());
        SCOPED_TRACE(added.name.toStdString());
        EXPECT_TRUE(added.label.isEmpty());
        EXPECT_TRUE(parsed.label.isEmpty());
        EXPECT_NE(font_label_source(added.name, true), nullptr);
        EXPECT_EQ(added.typeface, parsed.typeface);
        EXPECT_EQ(added.tall, parsed.tall);
        EXPECT_EQ(added.weight, parsed.weight);
        EXPECT_EQ(added.antialias, added.name == "MenuLarge");
        EXPECT_FALSE(parsed.antialias);
        EXPECT_TRUE(added.yres.isEmpty());
    }
}

TEST_F(SchemeModelTest, CompletionNeedingA32ndItemFails) {
    for (int slot = 0; slot < 30; ++slot) {
        model.color_items[slot].name = "BaseText";
        model.font_items[slot].name = "Default";
    }
    // Slot 30 takes one missing item; the next would be a 32nd.
    EXPECT_FALSE(add_missing_colors(model.color_items));
    EXPECT_FALSE(add_missing_fonts(model.font_items));
    EXPECT_EQ(model.color_items[30].name, "BorderBright");
    EXPECT_EQ(model.color_items.first_free_slot(), kItemSlots);
}

TEST_F(SchemeModelTest, ClearingEmptiesEverySlot) {
    parse_factory();
    model.color_items[30].name = "x";
    model.color_items[0].label = "y";
    model.color_items.clear();
    model.font_items.clear();
    for (int slot = 0; slot < kItemSlots; ++slot) {
        const ColorItem& c = model.color_items[slot];
        EXPECT_TRUE(c.name.isEmpty() && c.label.isEmpty() && c.red == 0 && c.alpha == 0 && !c.alpha_editable);
        EXPECT_TRUE(c.in_tracker);
        const FontItem& f = model.font_items[slot];
        EXPECT_TRUE(f.name.isEmpty() && f.typeface.isEmpty() && f.tall == 0 && f.weight == 0 && !f.italic &&
                    f.yres.isEmpty());
        EXPECT_TRUE(f.in_tracker);
    }
    EXPECT_EQ(model.color_items.first_free_slot(), 0);
    EXPECT_EQ(model.font_items.first_free_slot(), 0);
}

TEST_F(SchemeModelTest, LabelListsAreSortedWithoutRegardToCase) {
    EXPECT_EQ(sorted_fonts({"verdana", "Arial", "tahoma", "Courier New", "arial"}),
              (QStringList{"Arial", "arial", "Courier New", "tahoma", "verdana"}));
    EXPECT_EQ(installed_fonts, (QStringList{"Arial", "Tahoma", "Verdana"}));

    QStringList combo{"b", "B", "c"};
    insert_sorted(combo, "b");
    insert_sorted(combo, "A");
    insert_sorted(combo, "d");
    EXPECT_EQ(combo, (QStringList{"A", "b", "B", "b", "c", "d"}));

    // An empty table gives empty lists.
    EXPECT_TRUE(color_labels(labelled(SchemeModel{})).isEmpty());
    EXPECT_TRUE(font_labels(labelled(SchemeModel{})).isEmpty());
}

TEST_F(SchemeModelTest, LookupsFindTheFirstMatchOrNothing) {
    parse_factory();
    const SchemeModel shown = labelled(model);
    const int tracker_list = shown.color_items.find("ListBG", true);
    const int client_list = shown.color_items.find("ListBG", false);
    ASSERT_GE(tracker_list, 0);
    EXPECT_GE(client_list, 18);
    EXPECT_LT(tracker_list, 18);
    EXPECT_EQ(shown.color_items.find_by_label("Scores Background"), client_list);
    EXPECT_EQ(shown.color_items.find_by_label("scores background"), -1);
    EXPECT_EQ(shown.color_items.find("TitleBG", true), -1);
    EXPECT_EQ(shown.color_items.find("Menu/BgColor", true), -1);
    EXPECT_EQ(shown.font_items.find("Default", false), -1);
    EXPECT_EQ(shown.font_items.find_by_label("List Items"), shown.font_items.find("DefaultSmall", true));
    // The core's own items carry no labels: a label lookup finds nothing there.
    EXPECT_EQ(model.color_items.find_by_label("Scores Background"), -1);

    // The label and font lookups take the first of equal entries and tell letter case apart.
    EXPECT_EQ(QStringList({"a", "b", "b"}).indexOf("b"), 1);
    EXPECT_EQ(QStringList({"a"}).indexOf("A"), -1);
    EXPECT_TRUE(QStringList({"a", "b"}).contains("b"));
    EXPECT_FALSE(QStringList().contains("b"));
    const LineList list{SchemeFile::Tracker, {"Scheme", "\"BaseText\" \"1 2 3 4\"", "\"BaseText\" \"5\""}};
    EXPECT_EQ(find_line_with_prefix(list, "\"BaseText\" \""), 1);
    EXPECT_EQ(find_line_with_prefix(list, "\"Base\" "), -1);
}

TEST(PackedRgb, ClampsEachChannel) {
    EXPECT_EQ(pack_rgb(1, 2, 3), 1u + 2u * 256u + 3u * 65536u);
    EXPECT_EQ(pack_rgb(300, -5, 255), 255u + 0u + 255u * 65536u);
}
