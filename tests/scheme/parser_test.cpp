// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme/model_fixture.h"
#include "scheme/number_reading.h"

#include <QTemporaryDir>

#include <optional>

namespace {

// Suffix of every scheme-file message in these tests, for the Tracker and the Client file alike;
// its leading carriage return is the line break the message texts use between the fault and the
// fallback notice.
const QString kTrackerDefault = QStringLiteral("\rSetting Default Color Scheme.");

QString line_error(int position, const char* file) {
    return QStringLiteral("Error In Line %1 On File %2").arg(position).arg(QLatin1String(file)) +
           kTrackerDefault;
}

// Expected text for faults met inside a value or at the end of a list, such as bad numbers,
// unclosed quotes, overflowing tables or a block cut short; it names the file but no line.
QString processing_error(const char* file) {
    return QStringLiteral("Unknown Processing Error On File %1").arg(QLatin1String(file)) + kTrackerDefault;
}

} // namespace

// Digits are read across spaces, so " 1 2 " gives 12 and "- 3" gives -3. One sign is allowed and a
// second point stops the read ("1.2.3" gives 1.2). Hex and exponents are not read: "0x1F" stops at
// the x after 0, and "1e3" stops at the e. Text without a leading number gives 0 rather than a
// refusal.
TEST(NumberReading, TakesTheLongestLeadingDecimalNumber) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"216", 216},     {" 1 2 ", 12}, {"-5", -5},     {"+7", 7},   {"- 3", -3},
        {"12.5px", 12.5}, {".5", 0.5},   {"1.2.3", 1.2}, {"7.", 7},   {"abc", 0},
        {"", 0},          {"-", 0},      {"x12", 0},     {"0x1F", 0}, {"1e3", 1},
    };
    // Each expectation carries its input text, so a failure names the case.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(read_scheme_number(QString::fromLatin1(c.text)), c.value) << c.text;
}

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2, while 2.51 is above
// the half and gives 3. The range check comes after rounding, so -32768.5 rounds to -32768 and is
// kept, but 32767.5 rounds to 32768 and is refused. "abc" gives 0, the number reader's result, not
// a refusal, and a 300-digit number is refused rather than wrapped.
TEST(NumberReading, SixteenBitFieldsRoundHalfToEvenAndRefuseOutOfRange) {
    const struct {
        const char* text;
        std::optional<int16_t> value;
    } cases[] = {
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"2.51", 3},
        {"32767", 32767},
        {"-32768", -32768},
        {"-32768.5", -32768},
        {"32767.5", {}},
        {"99999", {}},
        {"-40000", {}},
        {"abc", 0},
        {"100000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000",
         {}},
    };
    // An empty optional in a case means the field is refused; comparing the optionals checks
    // refusal and value at once.
    for (const auto& c : cases)
        EXPECT_EQ(read_scheme_int16(QString::fromLatin1(c.text)), c.value) << c.text;
}

// The unchanged factory pair must load without any message and fill every catalogue slot: 26
// colours and 4 fonts.
TEST_F(SchemeModelTest, FactoryTextsGiveTheWholeCatalogue) {
    parse_factory();

    EXPECT_TRUE(platform.messages.isEmpty());
    ASSERT_EQ(color_count(), 26);
    // Slots fill in parse order: the Tracker pass takes slots 0 to 17 and the Client pass takes 18
    // to 25.
    for (int slot = 0; slot < 26; ++slot)
        EXPECT_EQ(session.model().color_items[slot].in_tracker, slot < 18) << slot;
    EXPECT_EQ(font_count(), 4);

    // Labels are listed in alphabetical order, not in slot order.
    const QStringList sorted_labels{"Base Text",
                                    "Base Text Bright",
                                    "Base Text Dark",
                                    "Border Bright",
                                    "Border Dark",
                                    "Command/Scores Borders",
                                    "CommandMenu Background",
                                    "CommandMenu Selection",
                                    "CommandMenu Selection Text",
                                    "CommandMenu Text",
                                    "Controls Background",
                                    "Controls Background Dark",
                                    "Controls Text",
                                    "Controls Text Bright",
                                    "Desktop Menu",
                                    "Desktop Menu Selected",
                                    "Lists Background",
                                    "Scores Background",
                                    "Scores Selection",
                                    "Scores Title Text",
                                    "Selection Background",
                                    "Selection Foreground",
                                    "Slider Ticks",
                                    "Slider Track",
                                    "Title Text",
                                    "Windows Background"};
    EXPECT_EQ(session.color_labels(), sorted_labels);
    // The four font labels are also sorted.
    EXPECT_EQ(session.font_labels(),
              (QStringList{"Controls Default", "Desktop Menu", "List Items", "Slider Ticks"}));
    // Each list was filled once, and the editor saw it complete.
    EXPECT_EQ(view.color_lists, QVector<QStringList>{sorted_labels});
    EXPECT_EQ(view.font_lists.size(), 1);

    // The desktop menu colours come from the InGameDesktop block.
    EXPECT_EQ(color("MenuColor", true).red, 200);
    EXPECT_EQ(color("ArmedMenuColor", true).label, "Desktop Menu Selected");
    // Whether alpha can be edited is set per catalogued colour: ListBG in the Client file allows
    // it, and BorderBright in the Tracker file does not.
    EXPECT_EQ(color("ListBG", false).alpha, 150);
    EXPECT_TRUE(color("ListBG", false).alpha_editable);
    EXPECT_FALSE(color("BorderBright", true).alpha_editable);

    // These values are read from MenuLarge's size block 1 in the factory Tracker text.
    const FontItem& menu_large = font("MenuLarge");
    EXPECT_EQ(menu_large.typeface, "Verdana");
    EXPECT_EQ(menu_large.tall, 18.0f);
    EXPECT_EQ(menu_large.weight, 1000);
    EXPECT_FALSE(menu_large.antialias);

    // Both working lists are the factory text carrying the items.
    EXPECT_EQ(session.model().tracker_lines.lines, tracker_after_load());
    EXPECT_EQ(session.model().client_lines.lines, client_after_load());
}

// Removed colour lines are not faults. No message is shown, the count stays 26, and each missing
// item takes its factory value and label.
TEST_F(SchemeModelTest, MissingColoursAreAddedWithTheirFactoryValues) {
    parse_pair(removed(factory_tracker_lines(), "\"ListBG\" \""),
               removed(removed(factory_client_lines(), "\"SelectionBG2\" \""), "\"Menu/BgColor\" \""));

    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_EQ(color_count(), 26);
    const ColorItem& tracker_list = color("ListBG", true);
    EXPECT_EQ(tracker_list.label, "Lists Background");
    // The factory Tracker ListBG value is 62 70 55 255.
    EXPECT_EQ((QList<int>{tracker_list.red, tracker_list.green, tracker_list.blue, tracker_list.alpha}),
              (QList<int>{62, 70, 55, 255}));
    EXPECT_TRUE(tracker_list.alpha_editable);
    EXPECT_EQ(color("SelectionBG2", false).alpha, 16);
    // The rebuilt lists hold the factory lines again.
    EXPECT_EQ(session.model().tracker_lines.lines, tracker_after_load());
    EXPECT_EQ(session.model().client_lines.lines, client_after_load());
}

// No range check is made on colour components, so 300 and -2 are kept. Fractions round half to
// even: 7.5 gives 8 and 8.5 gives 8.
TEST_F(SchemeModelTest, ColourValuesAreTakenAsWritten) {
    parse_pair(replaced(factory_tracker_lines(), "\"ControlBG\" \"", "\"ControlBG\" \"300 -2 7.5 8.5\""),
               factory_client_lines());

    EXPECT_TRUE(platform.messages.isEmpty());
    const ColorItem& item = color("ControlBG", true);
    EXPECT_EQ((QList<int>{item.red, item.green, item.blue, item.alpha}), (QList<int>{300, -2, 8, 8}));
    // The working line is rewritten with the rounded numbers, not the text as it was read.
    EXPECT_TRUE(session.model().tracker_lines.lines.contains("\"ControlBG\" \"300 -2 8 8\""));
}

// A second BaseText line placed right after the first one adds a 27th item with the same label.
// find_by_label returns the earlier slot, which holds the factory red 216, and the inserted item
// (red 1) takes the next slot because slots follow file order.
TEST_F(SchemeModelTest, DuplicateColoursGiveTwoItemsAndLabelLookupsFindTheFirst) {
    QStringList tracker = factory_tracker_lines();
    tracker.insert(position_of(tracker, "\"BaseText\" \"") + 1, "\"BaseText\" \"1 2 3 4\"");
    parse_pair(tracker, factory_client_lines());

    EXPECT_EQ(color_count(), 27);
    EXPECT_EQ(session.color_labels().count("Base Text"), 2);
    const int first = session.model().color_items.find_by_label("Base Text");
    EXPECT_EQ(session.model().color_items[first].red, 216);
    EXPECT_EQ(session.model().color_items[first + 1].red, 1);
}

// Every damaged Tracker list ends in its message and in the factory Tracker scheme.
TEST_F(SchemeModelTest, DamagedTrackerListsFallBackToTheFactoryScheme) {
    // Positions used for the expected line numbers are taken from the unchanged factory list.
    const QStringList factory = factory_tracker_lines();
    QStringList borders_last = removed(factory, "Borders");
    borders_last.append("Borders");
    QStringList unclosed_colors = factory;
    // indexOf starting at the Colors header finds the first closing brace after it, which is the
    // one that closes the Colors block.
    unclosed_colors.removeAt(unclosed_colors.indexOf("}", position_of(factory, "Colors")));
    // Forty extra colour lines push the Tracker colours beyond the 31 items the case name gives,
    // and this is a processing error, not a line error.
    QStringList forty_colors = factory;
    for (int i = 0; i < 40; ++i)
        forty_colors.insert(4, "\"BaseText\" \"1 2 3 4\"");
    // All six lines go in at the same index, so each one pushes the earlier ones down, and every
    // group reads "Default" { "1" { } } in file order. That is an empty definition with size block
    // 1, and forty of them overflow the font table.
    QStringList forty_fonts = factory;
    for (int i = 0; i < 40; ++i)
        for (const char* line : {"}", "}", "{", "\"1\"", "{", "\"Default\""})
            forty_fonts.insert(position_of(factory, "\"Default\""), line);
    QStringList no_brace_after_colors = factory;
    no_brace_after_colors.removeAt(position_of(factory, "Colors") + 1);
    const qsizetype fonts = position_of(factory, "Fonts");
    // Errors inside the Default definition are reported relative to its header: the missing size
    // block 1 is reported at default_font + 2 (header, brace, then the expected "1"), and an
    // unquoted header at default_font.
    const qsizetype default_font = position_of(factory, "\"Default\"");

    const struct {
        const char* what;
        QStringList lines;
        QString message;
    } cases[] = {
        {"no Borders", removed(factory, "Borders"), line_error(1, "TrackerScheme.res")},
        {"Borders only on the last line", borders_last, line_error(1, "TrackerScheme.res")},
        {"no BaseSettings", removed(factory, "BaseSettings"), line_error(1, "TrackerScheme.res")},
        {"Colors without {", replaced(factory, "Colors", "Colors{"), line_error(1, "TrackerScheme.res")},
        {"{ missing after Colors", no_brace_after_colors, line_error(2, "TrackerScheme.res")},
        {"unquoted colour line", replaced(factory, "\"ControlText\" \"", "ControlText \"1 2 3 4\""),
         line_error(position_of(factory, "\"ControlText\" \""), "TrackerScheme.res")},
        {"no space before the value", replaced(factory, "\"ControlText\" \"", "\"ControlText\"\"1 2 3 4\""),
         line_error(position_of(factory, "\"ControlText\" \""), "TrackerScheme.res")},
        {"three numbers", replaced(factory, "\"BaseText\" \"", "\"BaseText\" \"216 222 211\""),
         processing_error("TrackerScheme.res")},
        {"name without closing quote", replaced(factory, "\"BaseText\" \"", "\"BaseText 216 222 211 255"),
         processing_error("TrackerScheme.res")},
        {"value without closing quote",
         replaced(factory, "\"BaseText\" \"", "\"BaseText\" \"216 222 211 255"),
         processing_error("TrackerScheme.res")},
        {"red 99999", replaced(factory, "\"BaseText\" \"", "\"BaseText\" \"99999 0 0 255\""),
         processing_error("TrackerScheme.res")},
        {"alpha -40000", replaced(factory, "\"BaseText\" \"", "\"BaseText\" \"0 0 0 -40000\""),
         processing_error("TrackerScheme.res")},
        {"menu colour of three numbers", replaced(factory, "\"MenuColor\" \"", "\"MenuColor\" \"1 2 3\""),
         processing_error("TrackerScheme.res")},
        {"colours past 31 items", forty_colors, processing_error("TrackerScheme.res")},
        {"fonts past 31 items", forty_fonts, processing_error("TrackerScheme.res")},
        {"Colors block never closed", unclosed_colors,
         line_error(unclosed_colors.indexOf("BaseSettings"), "TrackerScheme.res")},
        {"no Fonts", removed(factory, "Fonts"), line_error(1, "TrackerScheme.res")},
        {"Fonts without {", replaced(factory, "Fonts", "\"Fonts\""), line_error(1, "TrackerScheme.res")},
        {"font without size block 1", replaced(factory, "\"1\"", "\"2\""),
         line_error(default_font + 2, "TrackerScheme.res")},
        {"unquoted font definition", replaced(factory, "\"Default\"", "Default"),
         line_error(default_font, "TrackerScheme.res")},
        {"weight 99999", replaced(factory, "\"weight\" \"0\"", "\"weight\" \"99999\""),
         processing_error("TrackerScheme.res")},
        {"font name without closing quote", replaced(factory, "\"Default\"", "\"Default"),
         processing_error("TrackerScheme.res")},
    };
    // Checks the factory layout the font cases rely on: an opening brace directly after Fonts.
    ASSERT_EQ(factory.at(fonts + 1), "{");

    // Messages are cleared on each pass, so each case expects exactly its one message. The counts,
    // the factory BaseText red of 216 and the working list all show that the whole Tracker side
    // was replaced by the factory text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform.messages.clear();
        parse_pair(c.lines, factory_client_lines());

        EXPECT_EQ(platform.message_texts(), QStringList{c.message});
        EXPECT_EQ(color_count(), 26);
        EXPECT_EQ(font_count(), 4);
        EXPECT_EQ(session.color_labels().size(), 26);
        EXPECT_EQ(session.model().tracker_lines.lines, tracker_after_load());
        EXPECT_EQ(color("BaseText", true).red, 216);
    }
}

// Files cut short: the scan reaches the end of the list without its closing brace.
TEST_F(SchemeModelTest, ScansRunningPastTheLastLineAreProcessingErrors) {
    // Shortest valid prefix of a scheme, with empty BaseSettings and Borders blocks. Each case
    // then stops inside a block, so the scan reaches the end of the list.
    const QStringList head{"Scheme", "{", "BaseSettings", "{", "}", "Borders", "{", "}"};
    const struct {
        const char* what;
        QStringList lines;
    } cases[] = {
        {"colours cut off", head + QStringList{"Colors", "{", "\"BaseText\" \"1 2 3 4\""}},
        {"font block cut off", head + QStringList{"Colors", "{", "}", "Fonts", "{", "\"Default\"", "{",
                                                  "\"1\"", "{", "\"name\" \"Tahoma\""}},
        {"font definition cut off after block 1",
         head + QStringList{"Colors", "{", "}", "Fonts", "{", "\"Default\"", "{", "\"1\"", "{", "}", "\"2\"",
                            "{"}},
        {"fonts never closed",
         head + QStringList{"Colors", "{", "}", "Fonts", "{", "\"Default\"", "{", "\"1\"", "{", "}", "}"}},
        {"size block header cut off",
         head + QStringList{"Colors", "{", "}", "Fonts", "{", "\"Default\"", "{"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform.messages.clear();
        parse_pair(c.lines, factory_client_lines());
        // Cutting a list short gives a processing error, never a line error, and the factory
        // Tracker text is used.
        EXPECT_EQ(platform.message_texts(), QStringList{processing_error("TrackerScheme.res")});
        EXPECT_EQ(session.model().tracker_lines.lines, tracker_after_load());
        EXPECT_EQ(color_count(), 26);
    }
}

// The Tracker list here is valid except for a changed ControlBG. When the Client list is damaged,
// only the Client side falls back: ControlBG keeps its 1 and ListBG takes the factory alpha of
// 150.
TEST_F(SchemeModelTest, DamagedClientListKeepsTheTrackerItems) {
    const QStringList tracker =
        replaced(factory_tracker_lines(), "\"ControlBG\" \"", "\"ControlBG\" \"1 2 3 4\"");
    const struct {
        const char* what;
        QStringList client;
        QString message;
    } cases[] = {
        {"no Borders", removed(factory_client_lines(), "Borders"), line_error(1, "ClientScheme.res")},
        {"two numbers", replaced(factory_client_lines(), "\"ListBG\" \"", "\"ListBG\" \"1 2\""),
         processing_error("ClientScheme.res")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform.messages.clear();
        // Cleared on each pass so that the count at the end covers this case only.
        view.color_lists.clear();
        parse_pair(tracker, c.client);

        EXPECT_EQ(platform.message_texts(), QStringList{c.message});
        EXPECT_EQ(color_count(), 26);
        EXPECT_EQ(font_count(), 4);
        EXPECT_EQ(color("ControlBG", true).red, 1);
        EXPECT_EQ(color("ListBG", false).alpha, 150);
        EXPECT_EQ(view.color_lists.size(), 1); // filled once, by the pass that succeeded
        EXPECT_EQ(session.model().client_lines.lines, client_after_load());
        EXPECT_TRUE(session.model().tracker_lines.lines.contains("\"ControlBG\" \"1 2 3 4\""));
    }
}

// The stored language picks the message texts. The Tracker fault is reported before the Client
// fault, and the Client value "1 2 3" without a closing quote is a processing error.
TEST_F(SchemeModelTest, SpanishMessagesNameTheFile) {
    session.settings().language = Language::Spanish;
    parse_pair(removed(factory_tracker_lines(), "Borders"),
               replaced(factory_client_lines(), "\"ListBG\" \"", "\"ListBG\" \"1 2 3"));
    EXPECT_EQ(
        platform.message_texts(),
        (QStringList{"Error En Linea 1 En Archivo TrackerScheme.res\rSe Usara El Scheme Predeterminado.",
                     "Error Inesperado En Archivo ClientScheme.res\rSe Usara El Scheme Predeterminado."}));
    EXPECT_EQ(color_count(), 26);
}

// A Tracker pass that fills the table leaves no room for the Client items; even the Client
// factory lines fail then, and the whole factory scheme is used instead of retrying forever.
TEST_F(SchemeModelTest, CrowdedTablesEndInTheWholeFactoryScheme) {
    QStringList tracker = factory_tracker_lines();
    // After this pass the table is full, so the Client pass has no slot left for its items.
    for (int i = 0; i < 13; ++i) // 18 + 13 = 31 Tracker items
        tracker.insert(4, "\"BaseText\" \"1 2 3 4\"");
    parse_pair(tracker, factory_client_lines());

    // Two Client messages are expected: one for the player's Client list, and one for the factory
    // Client lines, which still cannot fit after the crowded Tracker pass.
    EXPECT_EQ(platform.message_texts(), QStringList(2, processing_error("ClientScheme.res")));
    EXPECT_EQ(color_count(), 26);
    EXPECT_EQ(font_count(), 4);
    EXPECT_EQ(session.color_labels().size(), 26);
    EXPECT_EQ(session.model().tracker_lines.lines, tracker_after_load());
    EXPECT_EQ(session.model().client_lines.lines, client_after_load());
}

// Sizes outside 12..24 are clamped without a message: 10 gives 12 and 30 gives 24. "abc" reads as
// 0 and is raised to 12, and a huge value is lowered to 24.
TEST_F(SchemeModelTest, FontSizesAreHeldBetween12And24) {
    const struct {
        const char* tall;
        float expected;
    } cases[] = {{"10", 12}, {"30", 24}, {"12.5", 12.5f}, {"abc", 12}, {"99999999", 24}, {"24", 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tall);
        parse_pair(replaced(factory_tracker_lines(), "\"tall\" \"16\"",
                            QStringLiteral("\"tall\" \"%1\"").arg(QLatin1String(c.tall))),
                   factory_client_lines());
        EXPECT_TRUE(platform.messages.isEmpty());
        EXPECT_EQ(font("Default").tall, c.expected);
    }
    // The working list holds the value in use after the last pass.
    EXPECT_TRUE(session.model().tracker_lines.lines.contains("\"tall\" \"24\""));
}

// Flags are read as numbers, so "0.0" is false and "2" is true. yres takes only the text between
// its quotes, so the trailing word is dropped. An unknown key is skipped without a message. Weight
// 700.5 rounds half to even, to 700. The uninstalled typeface is replaced by Tahoma because Tahoma
// is installed.
TEST_F(SchemeModelTest, FontKeysOfBlock1AreRead) {
    QStringList tracker = factory_tracker_lines();
    const qsizetype weight = position_of(tracker, "\"weight\" \"0\"");
    const QStringList keys{"\"italic\" \"1\"",     "\"underline\" \"0.0\"",      "\"symbol\" \"2\"",
                           "\"dropshadow\" \"1\"", "\"yres\" \"480 599\" extra", "\"unknown\" \"5\""};
    for (qsizetype i = 0; i < keys.size(); ++i)
        tracker.insert(weight + 1 + i, keys.at(i));
    tracker = replaced(tracker, "\"name\" \"Tahoma\"", "\"name\" \"Comic Sans\"");
    tracker = replaced(tracker, "\"weight\" \"0\"", "\"weight\" \"700.5\"");
    parse_pair(tracker, factory_client_lines());

    EXPECT_TRUE(platform.messages.isEmpty());
    const FontItem& item = font("Default");
    EXPECT_EQ(item.typeface, "Tahoma");
    EXPECT_EQ(item.weight, 700);
    EXPECT_TRUE(item.italic);
    EXPECT_FALSE(item.underline);
    EXPECT_TRUE(item.symbol);
    EXPECT_TRUE(item.drop_shadow);
    EXPECT_FALSE(item.antialias);
    EXPECT_EQ(item.yres, "480 599");
}

// Tahoma is chosen when it is installed. Otherwise the first font of the list sorted without
// regard to case is chosen: arial, Courier, Verdana gives arial. With no fonts installed, the name
// in the file is kept.
TEST_F(SchemeModelTest, UninstalledFontsBecomeTahomaOrTheFirstInstalledFont) {
    const struct {
        QStringList installed;
        const char* expected;
    } cases[] = {
        {{"Verdana", "Tahoma"}, "Tahoma"},
        {{"Verdana", "arial", "Courier"}, "arial"},
        {{}, "Verdana"}, // nothing to choose from: the file's name is kept
    };
    for (const auto& c : cases) {
        platform.fonts = c.installed;
        // Reloads the session's installed-font list from the platform's changed list before
        // parsing.
        session.load_installed_fonts();
        parse_pair(replaced(factory_tracker_lines(), "\"name\" \"Tahoma\"", "\"name\" \"Verdana\""),
                   factory_client_lines());
        // Default reads Verdana; the other three keep their own names or are replaced alike.
        const bool verdana_installed = c.installed.contains("Verdana");
        // Default is given Verdana here, so it keeps that name whenever Verdana is installed.
        // DefaultSmall reads Tahoma, which it keeps when Tahoma is installed or when nothing is
        // installed.
        EXPECT_EQ(font("Default").typeface, verdana_installed ? "Verdana" : c.expected);
        EXPECT_EQ(font("DefaultSmall").typeface,
                  c.installed.contains("Tahoma") || c.installed.isEmpty() ? "Tahoma" : c.expected);
    }
}

// A catalogued definition without a "name" or "tall" key takes the catalogue's typeface and
// size, not what an earlier definition left in the slot.
TEST_F(SchemeModelTest, MissingFontKeysTakeTheCatalogueValues) {
    QStringList tracker = factory_tracker_lines();
    const qsizetype small = position_of(tracker, "\"DefaultSmall\"");
    // The definition's lines run header, brace, "1", brace, then "name" and "tall". After "name"
    // is removed, "tall" moves to the same index and is removed by the next line.
    tracker.removeAt(small + 4); // "name"
    tracker.removeAt(small + 4); // "tall"
    parse_pair(tracker, factory_client_lines());

    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_EQ(font("DefaultSmall").typeface, "Tahoma");
    EXPECT_EQ(font("DefaultSmall").tall, 13.0f);
    EXPECT_EQ(font("DefaultSmall").weight, 0); // not the 500 of DefaultBold read before it
}

// Font items are filled only by the Tracker pass; Client font definitions are read over but never
// stored.
TEST_F(SchemeModelTest, ClientFontsAreNeverTaken) {
    parse_factory();
    for (int slot = 0; slot < font_count(); ++slot)
        EXPECT_TRUE(session.model().font_items[slot].in_tracker);
    EXPECT_EQ(font("Default").tall, 16.0f); // the Tracker definition, not the Client one
}

// A language change does not relabel by itself. Relabelling waits for the two rebuild calls, and
// the view then gets the new sorted colour list.
TEST_F(SchemeModelTest, RelabelsInTheCurrentLanguage) {
    parse_factory();
    session.settings().language = Language::Spanish;
    session.rebuild_color_labels();
    session.rebuild_font_labels();

    EXPECT_EQ(color("ControlBG", true).label, "Fondo De Controles");
    EXPECT_TRUE(session.color_labels().contains(QString::fromUtf8("Selección En Puntajes")));
    EXPECT_FALSE(session.color_labels().contains("Controls Background"));
    EXPECT_EQ(session.font_labels(),
              (QStringList{"Controles", "Items De Lista", "Menu Del Escritorio", "Ticks Del Slider"}));
    EXPECT_EQ(view.color_lists.last(), session.color_labels());
}

// Load and Save through the scheme files: the working lists are the factory text with the
// catalogued values, whatever else the player's files held.
class SchemeRoundTripTest : public SchemeModelTest {
protected:
    // The resource folder for this fixture, so Load and Save work on real files.
    QTemporaryDir dir;

    void SetUp() override {
        SchemeModelTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // The folder is stored with a trailing separator, the form the start stores it in, because
        // file names are appended to it directly.
        session.settings().resource_folder = dir.path() + QLatin1Char('/');
    }
    void write(const QString& name, const QStringList& lines) {
        // Files are written as Latin-1 with CR LF after every line, the last one included.
        ASSERT_TRUE(platform.write_bytes(dir.filePath(name), lines.join("\r\n").toLatin1() + "\r\n"));
    }
    QStringList saved(const QString& name) {
        // Because the file ends in CR LF, splitting leaves a final empty string, which the
        // expectations add as QStringList{""}.
        return QString::fromLatin1(*platform.read_bytes(dir.filePath(name))).split("\r\n");
    }
};

// The player's comments, indentation and tabs are all dropped on save. The changed catalogued
// value SelectionBG2 is kept. The Tracker file is expected to be exactly the after-load factory
// text, so the TitleBG change is dropped.
TEST_F(SchemeRoundTripTest, OnlyCataloguedValuesSurviveLoadAndSave) {
    // The player's Client file: indented, commented, and SelectionBG2 changed.
    QStringList client;
    int depth = 0;
    for (const QString& line : factory_client_lines()) {
        // The depth drops before a closing brace is written, so the brace lines up with its
        // opening line; it rises after an opening brace, so the block's contents are indented.
        if (line == "}")
            --depth;
        QString written = QString(depth, '\t') + line;
        // The SelectionBG2 line gets tabs between the name and the value and a trailing comment,
        // to show that both are read over.
        if (line.startsWith("\"SelectionBG2\""))
            written = QString(depth, '\t') + "\"SelectionBG2\"\t\t\"1 2 3 4\"   // mine";
        client << written;
        if (line == "{")
            ++depth;
    }
    client.insert(0, "// my scheme");
    write("ClientScheme.res", client);
    write("TrackerScheme.res",
          replaced(factory_tracker_lines(), "\"TitleBG\" \"", "\"TitleBG\" \"9 9 9 9\""));

    session.load_scheme();
    ASSERT_TRUE(platform.messages.isEmpty());
    ASSERT_TRUE(session.save_scheme());

    const QStringList expected_client =
        replaced(client_after_load(), "\"SelectionBG2\" \"", "\"SelectionBG2\" \"1 2 3 4\"");
    // The saved header is built by scheme_file_lines with the platform's date, the same as the
    // writer.
    EXPECT_EQ(saved("ClientScheme.res"), scheme_file_lines(expected_client, platform.date) + QStringList{""});
    EXPECT_EQ(saved("TrackerScheme.res"),
              scheme_file_lines(tracker_after_load(), platform.date) + QStringList{""});
}
