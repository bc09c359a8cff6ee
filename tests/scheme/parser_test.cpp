// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme/model_fixture.h"
#include "scheme/number_reading.h"

#include <QVariant>

#include <optional>

namespace {

const QString kTrackerDefault = QStringLiteral("\rSetting Default Color Scheme.");

// A fault Load answers with the factory text, and the message it shows for it.
struct ExpectedFault {
    SchemeFault fault;
    QString message;
};

ExpectedFault line_error(qsizetype position, SchemeFile file) {
    return {{file, SchemeFault::Kind::LineError, position},
            QStringLiteral("Error In Line %1 On File %2").arg(position).arg(file_name_of(file)) +
                kTrackerDefault};
}

ExpectedFault processing_error(SchemeFile file) {
    return {{file, SchemeFault::Kind::ProcessingError, 0},
            QStringLiteral("Unknown Processing Error On File %1").arg(file_name_of(file)) + kTrackerDefault};
}

} // namespace

TEST(NumberReading, TakesTheLongestLeadingDecimalNumber) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"216", 216},     {" 1 2 ", 12}, {"-5", -5},     {"+7", 7},   {"- 3", -3},
        {"12.5px", 12.5}, {".5", 0.5},   {"1.2.3", 1.2}, {"7.", 7},   {"abc", 0},
        {"", 0},          {"-", 0},      {"x12", 0},     {"0x1F", 0}, {"1e3", 1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(read_scheme_number(QString::fromLatin1(c.text)), c.value) << c.text;
}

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
    for (const auto& c : cases)
        EXPECT_EQ(read_scheme_int16(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST_F(SchemeModelTest, FactoryTextsGiveTheWholeCatalogue) {
    parse_factory();

    EXPECT_TRUE(faults.isEmpty());
    ASSERT_EQ(color_count(), 26);
    for (int slot = 0; slot < 26; ++slot)
        EXPECT_EQ(model.color_items[slot].in_tracker, slot < 18) << slot;
    EXPECT_EQ(font_count(), 4);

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
    // The core labels nothing; the editor lists the items by their catalogue labels.
    EXPECT_EQ(color_labels(model), QStringList(26, QString()));
    EXPECT_EQ(color_labels(labelled(model)), sorted_labels);
    EXPECT_EQ(font_labels(labelled(model)),
              (QStringList{"Controls Default", "Desktop Menu", "List Items", "Slider Ticks"}));

    // The desktop menu colours come from the InGameDesktop block.
    EXPECT_EQ(color("MenuColor", true).red, 200);
    EXPECT_STREQ(color_label_source(color("ArmedMenuColor", true).name, true), "Desktop Menu Selected");
    EXPECT_EQ(color("ListBG", false).alpha, 150);
    EXPECT_TRUE(color("ListBG", false).alpha_editable);
    EXPECT_FALSE(color("BorderBright", true).alpha_editable);

    const FontItem& menu_large = font("MenuLarge");
    EXPECT_EQ(menu_large.typeface, "Verdana");
    EXPECT_EQ(menu_large.tall, 18.0f);
    EXPECT_EQ(menu_large.weight, 1000);
    EXPECT_FALSE(menu_large.antialias);

    // Both working lists are the factory text carrying the items.
    EXPECT_EQ(model.tracker_lines.lines, tracker_after_load());
    EXPECT_EQ(model.client_lines.lines, client_after_load());
}

TEST_F(SchemeModelTest, MissingColoursAreAddedWithTheirFactoryValues) {
    parse_pair(removed(factory_tracker_lines(), "\"ListBG\" \""),
               removed(removed(factory_client_lines(), "\"SelectionBG2\" \""), "\"Menu/BgColor\" \""));

    EXPECT_TRUE(faults.isEmpty());
    EXPECT_EQ(color_count(), 26);
    const ColorItem& tracker_list = color("ListBG", true);
    EXPECT_STREQ(color_label_source(tracker_list.name, true), "Lists Background");
    EXPECT_EQ((QList<int>{tracker_list.red, tracker_list.green, tracker_list.blue, tracker_list.alpha}),
              (QList<int>{62, 70, 55, 255}));
    EXPECT_TRUE(tracker_list.alpha_editable);
    EXPECT_EQ(color("SelectionBG2", false).alpha, 16);
    // The rebuilt lists hold the factory lines again.
    EXPECT_EQ(model.tracker_lines.lines, tracker_after_load());
    EXPECT_EQ(model.client_lines.lines, client_after_load());
}

TEST_F(SchemeModelTest, ColourValuesAreTakenAsWritten) {
    parse_pair(replaced(factory_tracker_lines(), "\"ControlBG\" \"", "\"ControlBG\" \"300 -2 7.5 8.5\""),
               factory_client_lines());

    EXPECT_TRUE(faults.isEmpty());
    const ColorItem& item = color("ControlBG", true);
    EXPECT_EQ((QList<int>{item.red, item.green, item.blue, item.alpha}), (QList<int>{300, -2, 8, 8}));
    EXPECT_TRUE(model.tracker_lines.lines.contains("\"ControlBG\" \"300 -2 8 8\""));
}

TEST_F(SchemeModelTest, DuplicateColoursGiveTwoItemsAndLabelLookupsFindTheFirst) {
    QStringList tracker = factory_tracker_lines();
    tracker.insert(position_of(tracker, "\"BaseText\" \"") + 1, "\"BaseText\" \"1 2 3 4\"");
    parse_pair(tracker, factory_client_lines());

    EXPECT_EQ(color_count(), 27);
    const SchemeModel shown = labelled(model);
    EXPECT_EQ(color_labels(shown).count("Base Text"), 2);
    const int first = shown.color_items.find_by_label("Base Text");
    EXPECT_EQ(shown.color_items[first].red, 216);
    EXPECT_EQ(shown.color_items[first + 1].red, 1);
}

// Every damaged Tracker list ends in its message and in the factory Tracker scheme.
TEST_F(SchemeModelTest, DamagedTrackerListsFallBackToTheFactoryScheme) {
    const QStringList factory = factory_tracker_lines();
    QStringList borders_last = removed(factory, "Borders");
    borders_last.append("Borders");
    QStringList unclosed_colors = factory;
    unclosed_colors.removeAt(unclosed_colors.indexOf("}", position_of(factory, "Colors")));
    QStringList forty_colors = factory;
    for (int i = 0; i < 40; ++i)
        forty_colors.insert(4, "\"BaseText\" \"1 2 3 4\"");
    QStringList forty_fonts = factory;
    for (int i = 0; i < 40; ++i)
        for (const char* line : {"}", "}", "{", "\"1\"", "{", "\"Default\""})
            forty_fonts.insert(position_of(factory, "\"Default\""), line);
    QStringList no_brace_after_colors = factory;
    no_brace_after_colors.removeAt(position_of(factory, "Colors") + 1);
    const qsizetype fonts = position_of(factory, "Fonts");
    const qsizetype default_font = position_of(factory, "\"Default\"");

    const struct {
        const char* what;
        QStringList lines;
        ExpectedFault expected;
    } cases[] = {
        {"no Borders", removed(factory, "Borders"), line_error(1, SchemeFile::Tracker)},
        {"Borders only on the last line", borders_last, line_error(1, SchemeFile::Tracker)},
        {"no BaseSettings", removed(factory, "BaseSettings"), line_error(1, SchemeFile::Tracker)},
        {"Colors without {", replaced(factory, "Colors", "Colors{"), line_error(1, SchemeFile::Tracker)},
        {"{ missing after Colors", no_brace_after_colors, line_error(2, SchemeFile::Tracker)},
        {"unquoted colour line", replaced(factory, "\"ControlText\" \"", "ControlText \"1 2 3 4\""),
         line_error(position_of(factory, "\"ControlText\" \""), SchemeFile::Tracker)},
        {"no space before the value", replaced(factory, "\"ControlText\" \"", "\"ControlText\"\"1 2 3 4\""),
         line_error(position_of(factory, "\"ControlText\" \""), SchemeFile::Tracker)},
        {"three numbers", replaced(factory, "\"BaseText\" \"", "\"BaseText\" \"216 222 211\""),
         processing_error(SchemeFile::Tracker)},
        {"name without closing quote", replaced(factory, "\"BaseText\" \"", "\"BaseText 216 222 211 255"),
         processing_error(SchemeFile::Tracker)},
        {"value without closing quote",
         replaced(factory, "\"BaseText\" \"", "\"BaseText\" \"216 222 211 255"),
         processing_error(SchemeFile::Tracker)},
        {"red 99999", replaced(factory, "\"BaseText\" \"", "\"BaseText\" \"99999 0 0 255\""),
         processing_error(SchemeFile::Tracker)},
        {"alpha -40000", replaced(factory, "\"BaseText\" \"", "\"BaseText\" \"0 0 0 -40000\""),
         processing_error(SchemeFile::Tracker)},
        {"menu colour of three numbers", replaced(factory, "\"MenuColor\" \"", "\"MenuColor\" \"1 2 3\""),
         processing_error(SchemeFile::Tracker)},
        {"colours past 31 items", forty_colors, processing_error(SchemeFile::Tracker)},
        {"fonts past 31 items", forty_fonts, processing_error(SchemeFile::Tracker)},
        {"Colors block never closed", unclosed_colors,
         line_error(unclosed_colors.indexOf("BaseSettings"), SchemeFile::Tracker)},
        {"no Fonts", removed(factory, "Fonts"), line_error(1, SchemeFile::Tracker)},
        {"Fonts without {", replaced(factory, "Fonts", "\"Fonts\""), line_error(1, SchemeFile::Tracker)},
        {"font without size block 1", replaced(factory, "\"1\"", "\"2\""),
         line_error(default_font + 2, SchemeFile::Tracker)},
        {"unquoted font definition", replaced(factory, "\"Default\"", "Default"),
         line_error(default_font, SchemeFile::Tracker)},
        {"weight 99999", replaced(factory, "\"weight\" \"0\"", "\"weight\" \"99999\""),
         processing_error(SchemeFile::Tracker)},
        {"font name without closing quote", replaced(factory, "\"Default\"", "\"Default"),
         processing_error(SchemeFile::Tracker)},
    };
    ASSERT_EQ(factory.at(fonts + 1), "{");

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        parse_pair(c.lines, factory_client_lines());

        EXPECT_EQ(faults, QList<SchemeFault>{c.expected.fault});
        EXPECT_EQ(messages(), QStringList{c.expected.message});
        EXPECT_EQ(color_count(), 26);
        EXPECT_EQ(font_count(), 4);
        EXPECT_EQ(color_labels(labelled(model)).size(), 26);
        EXPECT_EQ(model.tracker_lines.lines, tracker_after_load());
        EXPECT_EQ(color("BaseText", true).red, 216);
    }
}

// Files cut short: the scan reaches the end of the list without its closing brace.
TEST_F(SchemeModelTest, ScansRunningPastTheLastLineAreProcessingErrors) {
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
        parse_pair(c.lines, factory_client_lines());
        EXPECT_EQ(faults, QList<SchemeFault>{processing_error(SchemeFile::Tracker).fault});
        EXPECT_EQ(messages(), QStringList{processing_error(SchemeFile::Tracker).message});
        EXPECT_EQ(model.tracker_lines.lines, tracker_after_load());
        EXPECT_EQ(color_count(), 26);
    }
}

TEST_F(SchemeModelTest, DamagedClientListKeepsTheTrackerItems) {
    const QStringList tracker =
        replaced(factory_tracker_lines(), "\"ControlBG\" \"", "\"ControlBG\" \"1 2 3 4\"");
    const struct {
        const char* what;
        QStringList client;
        ExpectedFault expected;
    } cases[] = {
        {"no Borders", removed(factory_client_lines(), "Borders"), line_error(1, SchemeFile::Client)},
        {"two numbers", replaced(factory_client_lines(), "\"ListBG\" \"", "\"ListBG\" \"1 2\""),
         processing_error(SchemeFile::Client)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        parse_pair(tracker, c.client);

        EXPECT_EQ(faults, QList<SchemeFault>{c.expected.fault});
        EXPECT_EQ(messages(), QStringList{c.expected.message});
        EXPECT_EQ(color_count(), 26);
        EXPECT_EQ(font_count(), 4);
        EXPECT_EQ(color("ControlBG", true).red, 1);
        EXPECT_EQ(color("ListBG", false).alpha, 150);
        EXPECT_EQ(model.client_lines.lines, client_after_load());
        EXPECT_TRUE(model.tracker_lines.lines.contains("\"ControlBG\" \"1 2 3 4\""));
    }
}

TEST_F(SchemeModelTest, SpanishMessagesNameTheFile) {
    parse_pair(removed(factory_tracker_lines(), "Borders"),
               replaced(factory_client_lines(), "\"ListBG\" \"", "\"ListBG\" \"1 2 3"));
    EXPECT_EQ(faults, (QList<SchemeFault>{line_error(1, SchemeFile::Tracker).fault,
                                          processing_error(SchemeFile::Client).fault}));
    EXPECT_EQ(
        messages(Language::Spanish),
        (QStringList{"Error En Linea 1 En Archivo TrackerScheme.res\rSe Usara El Scheme Predeterminado.",
                     "Error Inesperado En Archivo ClientScheme.res\rSe Usara El Scheme Predeterminado."}));
    EXPECT_EQ(color_count(), 26);
}

// A Tracker pass that fills the table leaves no room for the Client items; even the Client
// factory lines fail then, and the whole factory scheme is used instead of retrying forever.
TEST_F(SchemeModelTest, CrowdedTablesEndInTheWholeFactoryScheme) {
    QStringList tracker = factory_tracker_lines();
    for (int i = 0; i < 13; ++i) // 18 + 13 = 31 Tracker items
        tracker.insert(4, "\"BaseText\" \"1 2 3 4\"");
    parse_pair(tracker, factory_client_lines());

    EXPECT_EQ(faults, QList<SchemeFault>(2, processing_error(SchemeFile::Client).fault));
    EXPECT_EQ(messages(), QStringList(2, processing_error(SchemeFile::Client).message));
    EXPECT_EQ(color_count(), 26);
    EXPECT_EQ(font_count(), 4);
    EXPECT_EQ(color_labels(labelled(model)).size(), 26);
    EXPECT_EQ(model.tracker_lines.lines, tracker_after_load());
    EXPECT_EQ(model.client_lines.lines, client_after_load());
}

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
        EXPECT_TRUE(faults.isEmpty());
        EXPECT_EQ(font("Default").tall, c.expected);
    }
    EXPECT_TRUE(model.tracker_lines.lines.contains("\"tall\" \"24\""));
}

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

    EXPECT_TRUE(faults.isEmpty());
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
        installed_fonts = sorted_fonts(c.installed);
        parse_pair(replaced(factory_tracker_lines(), "\"name\" \"Tahoma\"", "\"name\" \"Verdana\""),
                   factory_client_lines());
        // Default reads Verdana; the other three keep their own names or are replaced alike.
        const bool verdana_installed = c.installed.contains("Verdana");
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
    tracker.removeAt(small + 4); // "name"
    tracker.removeAt(small + 4); // "tall"
    parse_pair(tracker, factory_client_lines());

    EXPECT_TRUE(faults.isEmpty());
    EXPECT_EQ(font("DefaultSmall").typeface, "Tahoma");
    EXPECT_EQ(font("DefaultSmall").tall, 13.0f);
    EXPECT_EQ(font("DefaultSmall").weight, 0); // not the 500 of DefaultBold read before it
}

TEST_F(SchemeModelTest, ClientFontsAreNeverTaken) {
    parse_factory();
    for (int slot = 0; slot < font_count(); ++slot)
        EXPECT_TRUE(model.font_items[slot].in_tracker);
    EXPECT_EQ(font("Default").tall, 16.0f); // the Tracker definition, not the Client one
}

TEST_F(SchemeModelTest, RelabelsInTheCurrentLanguage) {
    parse_factory();
    SchemeDocument document;
    document.open(model);
    ASSERT_EQ(document.model().color_items[model.color_items.find("ControlBG", true)].label,
              "Controls Background");
    document.set_language(Language::Spanish);
    const SchemeModel& shown = document.model();

    EXPECT_EQ(shown.color_items[shown.color_items.find("ControlBG", true)].label, "Fondo De Controles");
    EXPECT_TRUE(color_labels(shown).contains(QString::fromUtf8("Selección En Puntajes")));
    EXPECT_FALSE(color_labels(shown).contains("Controls Background"));
    EXPECT_EQ(font_labels(shown),
              (QStringList{"Controles", "Items De Lista", "Menu Del Escritorio", "Ticks Del Slider"}));
    EXPECT_EQ(color_labels(shown), color_labels(labelled(model, Language::Spanish)));
    EXPECT_FALSE(document.is_modified()); // relabelling changes no scheme
}

// Load and Save through the scheme files: the working lists are the factory text with the
// catalogued values, whatever else the player's files held.
TEST_F(SchemeModelTest, OnlyCataloguedValuesSurviveLoadAndSave) {
    // The player's Client file: indented, commented, and SelectionBG2 changed.
    QStringList client;
    int depth = 0;
    for (const QString& line : factory_client_lines()) {
        if (line == "}")
            --depth;
        QString written = QString(depth, '\t') + line;
        if (line.startsWith("\"SelectionBG2\""))
            written = QString(depth, '\t') + "\"SelectionBG2\"\t\t\"1 2 3 4\"   // mine";
        client << written;
        if (line == "{")
            ++depth;
    }
    client.insert(0, "// my scheme");
    const QStringList tracker =
        replaced(factory_tracker_lines(), "\"TitleBG\" \"", "\"TitleBG\" \"9 9 9 9\"");
    const auto file_bytes = [](const QStringList& lines) {
        return SchemeFileInput::bytes(lines.join("\r\n").toLatin1() + "\r\n");
    };

    LoadedScheme loaded = load_scheme_pair(file_bytes(tracker), file_bytes(client), installed_fonts,
                                           OnSchemeFault::UseFactoryText);
    ASSERT_TRUE(loaded.faults.isEmpty());
    ASSERT_TRUE(loaded.model.has_value());
    const QString date = QStringLiteral("14/12/2007");
    const auto saved = [&date](const LineList& list) {
        return QString::fromLatin1(scheme_file_bytes(list.lines, date)).split("\r\n");
    };

    const QStringList expected_client =
        replaced(client_after_load(), "\"SelectionBG2\" \"", "\"SelectionBG2\" \"1 2 3 4\"");
    EXPECT_EQ(saved(loaded.model->client_lines), scheme_file_lines(expected_client, date) + QStringList{""});
    EXPECT_EQ(saved(loaded.model->tracker_lines),
              scheme_file_lines(tracker_after_load(), date) + QStringList{""});
}

// The two answers to a fault: the game's files fall back on the factory text, a theme or a
// command-line scheme is refused whole.
TEST_F(SchemeModelTest, RefusingLoadGivesNoSchemeAndTheFirstFault) {
    const QStringList bad_client = replaced(factory_client_lines(), "\"ListBG\" \"", "\"ListBG\" \"1 2\"");
    const QStringList good_tracker =
        replaced(factory_tracker_lines(), "\"ControlBG\" \"", "\"ControlBG\" \"1 2 3 4\"");

    const LoadedScheme refused =
        load_scheme_pair(SchemeFileInput::lines(good_tracker), SchemeFileInput::lines(bad_client),
                         installed_fonts, OnSchemeFault::Refuse);
    EXPECT_FALSE(refused.model.has_value());
    EXPECT_EQ(refused.faults, QList<SchemeFault>{processing_error(SchemeFile::Client).fault});

    // The same pair read as the game's files: the Client file is replaced, the Tracker one kept.
    parse_pair(good_tracker, bad_client);
    EXPECT_EQ(faults, refused.faults);
    EXPECT_EQ(color("ControlBG", true).red, 1);
    EXPECT_EQ(model.client_lines.lines, client_after_load());
}

TEST_F(SchemeModelTest, BothAnswersToFaultsAgreeOnAGoodPair) {
    const QStringList tracker =
        replaced(factory_tracker_lines(), "\"ControlBG\" \"", "\"ControlBG\" \"1 2 3 4\"");
    const QStringList client = replaced(factory_client_lines(), "\"ListBG\" \"", "\"ListBG\" \"5 6 7 8\"");
    const auto input = [](const QStringList& lines) {
        return SchemeFileInput::bytes(scheme_file_bytes(lines, QStringLiteral("14/12/2007")));
    };
    const LoadedScheme refusing =
        load_scheme_pair(input(tracker), input(client), installed_fonts, OnSchemeFault::Refuse);
    const LoadedScheme falling_back =
        load_scheme_pair(input(tracker), input(client), installed_fonts, OnSchemeFault::UseFactoryText);

    ASSERT_TRUE(refusing.model.has_value());
    ASSERT_TRUE(falling_back.model.has_value());
    EXPECT_TRUE(refusing.faults.isEmpty());
    EXPECT_TRUE(falling_back.faults.isEmpty());
    EXPECT_TRUE(refusing.model->same_lines(*falling_back.model));
    EXPECT_EQ(refusing.model->tracker_lines.lines,
              replaced(tracker_after_load(), "\"ControlBG\" \"", "\"ControlBG\" \"1 2 3 4\""));
    EXPECT_EQ(refusing.model->client_lines.lines,
              replaced(client_after_load(), "\"ListBG\" \"", "\"ListBG\" \"5 6 7 8\""));
    for (int slot = 0; slot < kItemSlots; ++slot) {
        const ColorItem& one = refusing.model->color_items[slot];
        const ColorItem& other = falling_back.model->color_items[slot];
        EXPECT_EQ((QList<QVariant>{one.name, one.in_tracker, one.red, one.green, one.blue, one.alpha,
                                   one.alpha_editable}),
                  (QList<QVariant>{other.name, other.in_tracker, other.red, other.green, other.blue,
                                   other.alpha, other.alpha_editable}))
            << slot;
        const FontItem& font_one = refusing.model->font_items[slot];
        const FontItem& font_other = falling_back.model->font_items[slot];
        EXPECT_EQ((QList<QVariant>{font_one.name, font_one.typeface, font_one.tall, font_one.weight}),
                  (QList<QVariant>{font_other.name, font_other.typeface, font_other.tall, font_other.weight}))
            << slot;
    }
    const int list_slot = refusing.model->color_items.find("ListBG", false);
    ASSERT_GE(list_slot, 0);
    EXPECT_EQ(refusing.model->color_items[list_slot].alpha, 8);
    EXPECT_EQ(refusing.model->color_items.first_free_slot(), 26);
    EXPECT_EQ(refusing.model->font_items.first_free_slot(), 4);
    // The same scheme the fixture's parse gives from the lines themselves.
    parse_pair(tracker, client);
    EXPECT_TRUE(model.same_lines(*refusing.model));
}
