// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/history_window.h"
#include "editor/menu_scene.h"
#include "editor/preview_pane.h"
#include "editor/scene_picture.h"
#include "editor_fixture.h"
#include "scheme/scheme_loader.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>

#include <gtest/gtest.h>

// The History window: what it lists, its pictures, Restore and Open Folder.

namespace {

// A started editor whose game has three versions: the original, a save with the first colour at
// 200 0 0 and a save with it at 0 0 200.
struct EditorWithHistory : StartedEditor {
    // The clock is fixed so every version's time is known. Each pass changes the first colour,
    // moves the clock 60 seconds and saves: red 200 with blue 0 at 14:31, then red 0 with blue 200
    // at 14:32, the time the newest row shows.
    explicit EditorWithHistory(Language language) : StartedEditor(language) {
        platform.clock = QDateTime(QDate(2026, 4, 5), QTime(14, 30, 0));
        for (const int red : {200, 0}) {
            // The item is read again on each pass for the name and in_tracker that the EditStep
            // needs.
            const ColorItem item = document().model().color_items[0];
            document().change_color(0, int16_t(red), 0, int16_t(200 - red), 255,
                                    EditStep(EditKind::Color, item.name, item.in_tracker));
            platform.advance_clock(60);
            session().save_scheme();
        }
        // Messages from the setup saves are dropped so each test sees only its own.
        platform.messages.clear();
    }
    HistoryWindow& open_history() {
        window->history_button()->click();
        HistoryWindow* history = window->history_window();
        EXPECT_TRUE(history && history->isVisible());
        return *history;
    }
};

// Row text of the version list; the row must exist.
QString item_text(const HistoryWindow& history, int row) {
    return history.version_list()->item(row)->text();
}

} // namespace

TEST(HistoryWindow, ListsTheVersionsNewestFirstWithTheirPicturesAndTheOriginalMarked) {
    EditorWithHistory editor(Language::English);
    HistoryWindow& history = editor.open_history();
    EXPECT_FALSE(editor.window->isEnabled());
    ASSERT_EQ(history.version_list()->count(), 3);
    // Opened at once: the pictures follow from the event loop.
    EXPECT_FALSE(history.pictures_drawn());
    ASSERT_TRUE(process_events_until([&] { return history.pictures_drawn(); }));

    const QLocale english("en");
    // The date follows the English locale's short format and the time reads 2:32:00, while the
    // Russian test below expects 14:32:00 for the same moment.
    EXPECT_TRUE(item_text(history, 0).startsWith(english.toString(QDate(2026, 4, 5), QLocale::ShortFormat)));
    EXPECT_TRUE(item_text(history, 0).contains("2:32:00"));
    EXPECT_FALSE(item_text(history, 0).contains("Original"));
    EXPECT_TRUE(item_text(history, 2).contains("Original: The Files As Paletrix First Found Them"));

    // Each picture is the menu scene of its pair, drawn as the preview draws it.
    const QList<SchemeVersion> versions = editor.session().context().scheme_versions().list();
    // A separate pane with the window's background and panel icon draws the expected pictures
    // exactly as the history window draws them.
    PreviewPane pane;
    pane.set_background(editor.window->menu_scene()->background());
    pane.show_panel_icon(editor.window->preview()->panel_icon());
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const QImage expected = version_picture(
            pane, *load_version(versions[row].files, editor.session().installed_fonts()).model,
            HistoryWindow::kPictureSize);
        const QImage shown = history.version_list()
                                 ->item(row)
                                 ->icon()
                                 .pixmap(HistoryWindow::kPictureSize)
                                 .toImage()
                                 .convertToFormat(expected.format());
        EXPECT_EQ(shown, expected);
    }
    // Rows 0 and 1 differ only in the first colour, so their pictures must differ.
    EXPECT_NE(history.version_list()->item(0)->icon().pixmap(HistoryWindow::kPictureSize).toImage(),
              history.version_list()->item(1)->icon().pixmap(HistoryWindow::kPictureSize).toImage());

    history.close_button()->click();
    EXPECT_TRUE(editor.window->isEnabled());
}

TEST(HistoryWindow, DatesFollowTheInterfaceLanguage) {
    EditorWithHistory editor(Language::Russian);
    HistoryWindow& history = editor.open_history();
    EXPECT_EQ(history.windowTitle(), editor.session().context().translate("HistoryWindow", "History"));
    // The title comes from the translator, so in Russian it differs from the English text.
    EXPECT_NE(history.windowTitle(), "History");
    EXPECT_TRUE(
        item_text(history, 0).startsWith(QLocale("ru").toString(QDate(2026, 4, 5), QLocale::ShortFormat)));
    EXPECT_TRUE(item_text(history, 0).contains("14:32:00"));
}

TEST(HistoryWindow, RestoreBringsTheChosenPairBackAndListsTheReplacedOne) {
    EditorWithHistory editor(Language::English);
    HistoryWindow& history = editor.open_history();
    const QList<SchemeVersion> before = editor.session().context().scheme_versions().list();
    // The first save: the first colour at 200 0 0.
    history.version_list()->setCurrentRow(1);
    ASSERT_TRUE(history.restore_button()->isEnabled());
    // Moves the clock so the restore happens at a time later than every version.
    editor.platform.advance_clock(60);
    history.restore_button()->click();
    // The game's tracker file now has exactly the bytes kept in version 1.
    EXPECT_EQ(TempGame::read(editor.game.resource_file("TrackerScheme.res")), *before[1].files.tracker);
    EXPECT_EQ(editor.document().model().color_items[0].red, 200);
    EXPECT_TRUE(editor.platform.messages.isEmpty())
        << editor.platform.message_texts().join(" | ").toStdString();
    // The pair it replaced was kept already (the last save): the list is the same, the choice kept.
    EXPECT_EQ(history.version_list()->count(), 3);
    EXPECT_EQ(history.version_list()->currentRow(), 1);

    history.open_folder_button()->click();
    // Open Folder shows the chosen version's folder, given in native separators.
    EXPECT_EQ(editor.platform.shown_folders, QStringList{QDir::toNativeSeparators(before[1].folder)});
}

TEST(HistoryWindow, AVersionThatNoLongerReadsIsListedWithItsFaultAndCannotBeRestored) {
    EditorWithHistory editor(Language::English);
    const QList<SchemeVersion> versions = editor.session().context().scheme_versions().list();
    // The newest version loses its tracker file and the next gets an empty client file, so each
    // fails with a different message.
    QFile::remove(versions[0].folder + "/TrackerScheme.res");
    TempGame::write(versions[1].folder + "/ClientScheme.res", "");
    HistoryWindow& history = editor.open_history();
    ASSERT_EQ(history.version_list()->count(), 3);
    EXPECT_TRUE(item_text(history, 0)
                    .endsWith("Cannot Be Restored:\n(I/O Error) Unable To Read TrackerScheme.res File."));
    EXPECT_TRUE(item_text(history, 1)
                    .endsWith("Cannot Be Restored:\n(I/O Error) Unable To Read ClientScheme.res File."));
    history.version_list()->setCurrentRow(0);
    // A version that cannot be read cannot be restored, but its folder can still be opened.
    EXPECT_FALSE(history.restore_button()->isEnabled());
    EXPECT_TRUE(history.open_folder_button()->isEnabled());
    history.version_list()->setCurrentRow(2);
    EXPECT_TRUE(history.restore_button()->isEnabled());
    // Pictures still finish drawing when some versions cannot be read.
    EXPECT_TRUE(process_events_until([&] { return history.pictures_drawn(); }));
}
