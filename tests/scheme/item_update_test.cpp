#include "scheme/model_fixture.h"

namespace {

int slot_of(const SchemeSession& session, const char* name, bool in_tracker) {
    return session.find_color_item(QString::fromLatin1(name), in_tracker);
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
        QStringList expected_tracker; // lines changed in List1
        QStringList expected_client;  // lines changed in List3
    } cases[] = {
        {"ListBG", true, {"\"ListBG\" \"10 20 30 200\""}, {}},
        {"ListBG", false, {}, {"\"ListBG\" \"10 20 30 200\""}},
        {"BorderBright", true, {"\"BorderBright\" \"10 20 30 200\""}, {}},
        {"BorderBright", false, {}, {"\"BorderBright\" \"10 20 30 200\"", "\"BorderDark\" \"10 20 30 200\""}},
        {"Menu/BgColor", false, {}, {"\"WindowBG\" \"10 20 30 200\"", "\"Menu/BgColor\" \"10 20 30 200\""}},
        {"MenuColor", true, {"\"MenuColor\" \"10 20 30 200\""}, {}},
    };
    const QStringList tracker_before = session.List1.lines;
    const QStringList client_before = session.List3.lines;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.in_tracker ? " Tracker" : " Client"));
        session.List1.lines = tracker_before;
        session.List3.lines = client_before;
        const int slot = slot_of(session, c.name, c.in_tracker);
        session.update_color_line(slot, 10, 20, 30, 200, true);

        QStringList changed_tracker, changed_client;
        for (qsizetype i = 0; i < tracker_before.size(); ++i)
            if (session.List1.lines.at(i) != tracker_before.at(i))
                changed_tracker << session.List1.lines.at(i);
        for (qsizetype i = 0; i < client_before.size(); ++i)
            if (session.List3.lines.at(i) != client_before.at(i))
                changed_client << session.List3.lines.at(i);
        EXPECT_EQ(changed_tracker, c.expected_tracker);
        EXPECT_EQ(changed_client, c.expected_client);
        EXPECT_EQ(session.List1.lines.size(), tracker_before.size());
        EXPECT_EQ(session.List3.lines.size(), client_before.size());

        const ColorItem& item = session.ColorItems[slot];
        EXPECT_EQ((QList<int>{item.Red, item.Green, item.Blue, item.Alpha}), (QList<int>{10, 20, 30, 200}));
        EXPECT_EQ(view.swatches.last(), ole_color(10, 20, 30));
    }
}

TEST_F(ItemUpdateTest, WritingWithoutStoreKeepsTheItemAndTheSwatch) {
    const int slot = slot_of(session, "ControlBG", true);
    session.update_color_line(slot, 300, 1, 2, 3, false);
    EXPECT_TRUE(session.List1.lines.contains("\"ControlBG\" \"300 1 2 3\""));
    EXPECT_EQ(session.ColorItems[slot].Red, 76);
    EXPECT_TRUE(view.swatches.isEmpty());

    // A colour its list does not hold is not written, and nothing is reported.
    session.List1.lines = removed(session.List1.lines, "\"ControlBG\" \"");
    const QStringList before = session.List1.lines;
    session.update_color_line(slot, 5, 6, 7, 8, true);
    EXPECT_EQ(session.List1.lines, before);
    EXPECT_EQ(session.ColorItems[slot].Red, 5);
    EXPECT_EQ(view.swatches, QVector<OleColor>{ole_color(5, 6, 7)});
    EXPECT_TRUE(platform.messages.isEmpty());

    session.update_color_line(-1, 1, 1, 1, 1, true);
    session.update_color_line(kItemSlots, 1, 1, 1, 1, true);
    session.update_color_line(color_count(), 1, 1, 1, 1, true); // a free slot
    EXPECT_EQ(session.List1.lines, before);
}

TEST_F(ItemUpdateTest, FontEditsRewriteBlock1) {
    const int slot = session.find_font_item("Default", true);
    const qsizetype tracker_size = session.List1.lines.size();

    session.update_font_block(slot, "Tahoma", 16, true, false, false, false, true);
    EXPECT_EQ(block_1(session.List1, "Default"), (QStringList{"\"name\" \"Tahoma\"", "\"tall\" \"16\"",
                                                              "\"weight\" \"0\"", "\"italic\" \"1\""}));
    EXPECT_TRUE(session.FontItems[slot].Italic);
    EXPECT_EQ(session.List1.lines.size(), tracker_size + 1);

    // Every flag, in the game's key order; Weight, Symbol and Yres are kept from the item.
    session.FontItems[slot].Symbol = true;
    session.FontItems[slot].Weight = 700;
    session.FontItems[slot].Yres = "480 599";
    session.update_font_block(slot, "Arial", 12.5f, true, true, true, true, true);
    EXPECT_EQ(block_1(session.List1, "Default"),
              (QStringList{"\"name\" \"Arial\"", "\"tall\" \"12.5\"", "\"weight\" \"700\"",
                           "\"symbol\" \"1\"", "\"underline\" \"1\"", "\"italic\" \"1\"",
                           "\"antialias\" \"1\"", "\"yres\" \"480 599\"", "\"dropshadow\" \"1\""}));

    // Turning the flags off removes their lines; DefaultBold, right after, is untouched.
    session.FontItems[slot].Symbol = false;
    session.FontItems[slot].Yres.clear();
    session.update_font_block(slot, "Tahoma", 16, false, false, false, false, true);
    EXPECT_EQ(block_1(session.List1, "Default"),
              (QStringList{"\"name\" \"Tahoma\"", "\"tall\" \"16\"", "\"weight\" \"700\""}));
    EXPECT_EQ(block_1(session.List1, "DefaultBold"),
              (QStringList{"\"name\" \"Tahoma\"", "\"tall\" \"16\"", "\"weight\" \"500\""}));
    EXPECT_TRUE(platform.messages.isEmpty());
}

TEST_F(ItemUpdateTest, OnlySizeBlock1IsRewritten) {
    // The Client list holds fonts with five size blocks; place a Client font item to write one.
    const int slot = font_count();
    FontItem& item = session.FontItems[slot];
    item = FontItem{};
    item.Name = "DefaultSmall";
    item.InTracker = false;
    item.FontName = "Arial";
    item.Tall = 20;
    const QStringList before = session.List3.lines;
    session.update_font_block(slot, "Arial", 20, false, false, false, false, false);

    const qsizetype h = find_line_with_prefix(session.List3, "\"DefaultSmall\"");
    EXPECT_EQ(block_1(session.List3, "DefaultSmall"),
              (QStringList{"\"name\" \"Arial\"", "\"tall\" \"20\"", "\"weight\" \"0\""}));
    const qsizetype old_close = before.indexOf("}", h + 4);
    const qsizetype new_close = session.List3.lines.indexOf("}", h + 4);
    EXPECT_EQ(session.List3.lines.mid(new_close), before.mid(old_close));
}

TEST_F(ItemUpdateTest, DamagedFontDefinitionsAreReportedAndLeftAlone) {
    const int tracker_slot = session.find_font_item("Default", true);
    const int client_slot = font_count();
    session.FontItems[client_slot] = session.FontItems[tracker_slot];
    session.FontItems[client_slot].InTracker = false;
    session.FontItems[client_slot].Name = "Title";

    QStringList no_block_1 = session.List1.lines;
    no_block_1[position_of(no_block_1, "\"Default\"") + 2] = "\"2\"";
    QStringList unclosed = session.List1.lines.mid(0, position_of(session.List1.lines, "\"Default\"") + 6);
    QStringList cut_short = session.List1.lines.mid(0, position_of(session.List1.lines, "\"Default\"") + 3);
    QStringList client_no_block_1 = session.List3.lines;
    client_no_block_1[position_of(client_no_block_1, "\"Title\"") + 2] = "\"2\"";

    const struct {
        const char* what;
        int slot;
        QStringList tracker;
        QStringList client;
        const char* english;
        const char* spanish;
    } cases[] = {
        {"definition missing", tracker_slot, removed(session.List1.lines, "\"Default\""), session.List3.lines,
         "Unrecognized Error001 Updating Font On List1", "Error001 Actualizando Lista1"},
        {"list ends before block 1", tracker_slot, cut_short, session.List3.lines,
         "Unrecognized Error001 Updating Font On List1", "Error001 Actualizando Lista1"},
        {"no size block 1", tracker_slot, no_block_1, session.List3.lines,
         "Unrecognized Error002 Updating Font On List1", "Error002 Actualizando Lista1"},
        {"block 1 never closed", tracker_slot, unclosed, session.List3.lines,
         "Unrecognized Error002 Updating Font On List1", "Error002 Actualizando Lista1"},
        {"Client definition missing", client_slot, session.List1.lines,
         removed(session.List3.lines, "\"Title\""), "Unrecognized Error001 Updating Font On List3",
         "Error001 Actualizando Lista3"},
        {"Client without block 1", client_slot, session.List1.lines, client_no_block_1,
         "Unrecognized Error002 Updating Font On List3", "Error002 Actualizando Lista3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int idioma : {0, 1}) {
            session.Idioma = static_cast<int16_t>(idioma);
            platform.messages.clear();
            session.List1.lines = c.tracker;
            session.List3.lines = c.client;
            session.update_font_block(c.slot, "Arial", 20, true, false, false, false, true);
            EXPECT_EQ(platform.message_texts(),
                      QStringList{QString::fromUtf8(idioma ? c.spanish : c.english)});
            EXPECT_EQ(session.List1.lines, c.tracker);
            EXPECT_EQ(session.List3.lines, c.client);
        }
    }
}

TEST_F(ItemUpdateTest, ApplyingAllItemsWritesEveryValueAndShowsTheSelectedSwatch) {
    session.ColorItems[slot_of(session, "SelectionBG2", false)].Alpha = 99;
    session.ColorItems[slot_of(session, "BaseText", true)].Red = 1; // "Base Text" is Combo1's first entry
    session.FontItems[session.find_font_item("MenuLarge", true)].Antialias = true;
    session.restore_factory_lines(kTrackerFile);
    session.restore_factory_lines(kClientFile);
    session.apply_all_items();

    EXPECT_TRUE(session.List3.lines.contains("\"SelectionBG2\" \"255 255 255 99\""));
    EXPECT_TRUE(session.List1.lines.contains("\"BaseText\" \"1 222 211 255\""));
    EXPECT_EQ(block_1(session.List1, "MenuLarge"),
              (QStringList{"\"name\" \"Verdana\"", "\"tall\" \"18\"", "\"weight\" \"1000\"",
                           "\"antialias\" \"1\""}));
    EXPECT_EQ(session.List3.lines,
              replaced(client_after_load(), "\"SelectionBG2\" \"", "\"SelectionBG2\" \"255 255 255 99\""));
    EXPECT_EQ(view.swatches, QVector<OleColor>{ole_color(1, 222, 211)});

    session.Combo1.clear(); // nothing selected: no swatch
    session.apply_all_items();
    EXPECT_EQ(view.swatches.size(), 1);
}
