// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/color_strip_controller.h"
#include "editor/editing_strips.h"
#include "editor/font_strip_controller.h"
#include "editor/in_game_scene.h"
#include "editor/menu_scene.h"
#include "editor/theme_export.h"
#include "editor/themes_window.h"
#include "editor_fixture.h"
#include "images/panel_icon.h"
#include "images/tga_reader.h"
#include "images/tga_writer.h"
#include "scheme/catalogue.h"
#include "scheme/scheme_text.h"
#include "support/qt_printers.h"
#include "themes/zip_writer.h"

#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// A scheme file as a player's theme holds it: the factory text with some colours changed.
QByteArray scheme_text(SchemeFile file, const QList<std::pair<QString, QString>>& colours) {
    // Starts from the factory lines of the chosen file and swaps in each named colour, so the
    // result differs from the factory scheme only on those lines and keeps every line in its
    // place.
    QStringList lines = file == SchemeFile::Tracker ? factory_tracker_lines() : factory_client_lines();
    for (const auto& [name, value] : colours) {
        // The pattern is anchored at the line start and needs the quoted name followed by a space
        // and an opening quote, so only a colour line named exactly that matches; the first match
        // is the one replaced.
        const qsizetype at = lines.indexOf(QRegularExpression(QStringLiteral("^\"%1\" \".*").arg(name)));
        // A colour name that is not found fails the calling test here, but the text is still
        // returned with the other colours applied.
        EXPECT_GE(at, 0) << name.toStdString();
        if (at >= 0)
            lines[at] = QStringLiteral("\"%1\" \"%2\"").arg(name, value);
    }
    // Lines are joined with CRLF and one more CRLF ends the text, for example lines "a" and "b"
    // become "a\r\nb\r\n", then converted to Latin-1 bytes.
    return lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
}

// Tracker text whose only change is ControlBG; the import tests look for this exact value to tell
// that the Tracker file was taken.
QByteArray tracker_theme() {
    return scheme_text(SchemeFile::Tracker, {{"ControlBG", "10 20 30 200"}});
}
// Client text whose only change is ListBG, so a Client import can be told apart from a Tracker
// one.
QByteArray client_theme() {
    return scheme_text(SchemeFile::Client, {{"ListBG", "40 50 60 255"}});
}

// Members are initialised in declaration order: the theme texts first, then the editor, then the
// references into it, which would dangle if they were declared above the editor.
struct ThemeImportTest : ::testing::Test {
    const QByteArray kTracker = tracker_theme();
    const QByteArray kClient = client_theme();
    StartedEditor editor{Language::English};
    MainWindow& window = *editor.window;
    EditorSession& session = editor.session();
    SchemeDocument& document = editor.document();
    // Each test gets its own temporary folder for the archives, folders and loose files it
    // imports.
    QTemporaryDir themes;

    // Finds the colour line by its quoted name and the quote that opens the value; returns an
    // empty string when there is none, so a comparison fails instead of reading past the list.
    QString color_line(const char* name, bool in_tracker) const {
        const LineList& list = in_tracker ? document.model().tracker_lines : document.model().client_lines;
        const int at = find_line_with_prefix(list, QStringLiteral("\"%1\" \"").arg(QLatin1String(name)));
        return at < 0 ? QString() : list.lines.at(at);
    }
    // Writes the archive into the temporary folder; the same name overwrites the earlier archive,
    // which the refusal cases rely on.
    QString write_zip(const QString& name, const QList<ZipEntry>& entries) {
        const QString path = themes.filePath(name);
        TempGame::write(path, zip_archive(entries).value());
        return path;
    }
    // Returned by value so a test can keep a snapshot and compare it after later edits.
    QStringList tracker_lines() const { return document.model().tracker_lines.lines; }
    QStringList client_lines() const { return document.model().client_lines.lines; }
    // An empty string when no message was shown, so prefix checks fail with a readable value.
    QString last_message() const {
        return editor.platform.messages.isEmpty() ? QString() : editor.platform.messages.last().text;
    }
};

// Covers the three shapes a theme can take, each undone before the next so every case starts from
// the factory scheme.
TEST_F(ThemeImportTest, ImportsFromAnArchiveAFolderOrOneFileAsOneUndoStep) {
    const QStringList tracker_before = tracker_lines(), client_before = client_lines();
    // Kept to show the import changes only the open document, not the game's file.
    const QByteArray game_tracker = TempGame::read(editor.game.resource_file("TrackerScheme.res"));

    // An archive with both files deep inside: both are taken.
    const QString zip = write_zip("theme.zip", {{"My Theme/cstrike/resource/trackerscheme.RES", kTracker},
                                                {"My Theme/cstrike/resource/ClientScheme.res", kClient},
                                                {"My Theme/readme.txt", "hello"}});
    // The Tracker entry is named "trackerscheme.RES" and sits three folders deep, so the file is
    // found whatever the case of its name and however deep it lies; the readme is ignored.
    ASSERT_TRUE(window.import_theme_from(zip));
    EXPECT_EQ(color_line("ControlBG", true), "\"ControlBG\" \"10 20 30 200\"");
    EXPECT_EQ(color_line("ListBG", false), "\"ListBG\" \"40 50 60 255\"");
    EXPECT_TRUE(document.is_modified());
    // Both files changed under one step, named Import.
    EXPECT_EQ(window.undo_button()->toolTip(), "Undo Import");
    // Nothing is written to the game until Save.
    EXPECT_EQ(TempGame::read(editor.game.resource_file("TrackerScheme.res")), game_tracker);

    // One undo restores both files and clears the modified state, so the whole import was a single
    // step.
    window.undo_button()->click();
    EXPECT_EQ(tracker_lines(), tracker_before);
    EXPECT_EQ(client_lines(), client_before);
    EXPECT_FALSE(document.is_modified());
    // Redo brings the import back; the undo after it leaves the history at the start again for the
    // folder case.
    window.redo_button()->click();
    EXPECT_EQ(color_line("ListBG", false), "\"ListBG\" \"40 50 60 255\"");
    window.undo_button()->click();

    // A folder holding only the Client file: only that file changes.
    ASSERT_TRUE(QDir(themes.path()).mkpath("folder/resource"));
    TempGame::write(themes.filePath("folder/resource/ClientScheme.res"), kClient);
    // The folder holds only a Client file, so the Tracker lines must stay as they were.
    ASSERT_TRUE(window.import_theme_from(themes.filePath("folder")));
    EXPECT_EQ(tracker_lines(), tracker_before);
    EXPECT_EQ(color_line("ListBG", false), "\"ListBG\" \"40 50 60 255\"");
    window.undo_button()->click();

    // One .res file by itself.
    TempGame::write(themes.filePath("TrackerScheme.res"), kTracker);
    // A loose .res file is imported as that one file; the Client lines stay unchanged.
    ASSERT_TRUE(window.import_theme_from(themes.filePath("TrackerScheme.res")));
    EXPECT_EQ(color_line("ControlBG", true), "\"ControlBG\" \"10 20 30 200\"");
    EXPECT_EQ(client_lines(), client_before);
}

// An import and a Save followed by a Load of the same texts must give the same lines, so importing
// parses the files as Load does.
TEST_F(ThemeImportTest, ASavedImportWritesWhatLoadingTheSameFilesGives) {
    const QString zip = write_zip(
        "theme.zip", {{"resource/TrackerScheme.res", kTracker}, {"resource/ClientScheme.res", kClient}});
    ASSERT_TRUE(window.import_theme_from(zip));
    const QStringList imported_tracker = tracker_lines(), imported_client = client_lines();
    // Saved first, so the hand-written files below then replace what Save wrote before the reload.
    ASSERT_TRUE(session.save_scheme());
    // The same files put into the game by hand and loaded.
    TempGame::write(editor.game.resource_file("TrackerScheme.res"), kTracker);
    TempGame::write(editor.game.resource_file("ClientScheme.res"), kClient);
    session.load_scheme();
    EXPECT_EQ(tracker_lines(), imported_tracker);
    EXPECT_EQ(client_lines(), imported_client);
}

// Round trip: the bytes Save writes after importing the exported archive equal those it wrote
// before the export.
TEST_F(ThemeImportTest, AnExportedThemeImportsBackToTheSameSavedBytes) {
    // An edited scheme, exported as the Export button does.
    const QString zip = write_zip(
        "theme.zip", {{"resource/TrackerScheme.res", kTracker}, {"resource/ClientScheme.res", kClient}});
    ASSERT_TRUE(window.import_theme_from(zip));
    // This form takes the model, the platform's short date and the preview pane.
    const std::optional<QByteArray> archive =
        theme_archive(document.model(), editor.platform.short_date(), *window.preview());
    ASSERT_TRUE(archive.has_value());
    const QString exported = themes.filePath("exported.zip");
    ASSERT_TRUE(write_theme_archive(exported, *archive));
    ASSERT_TRUE(session.save_scheme());
    const QByteArray tracker_saved = TempGame::read(editor.game.resource_file("TrackerScheme.res"));
    const QByteArray client_saved = TempGame::read(editor.game.resource_file("ClientScheme.res"));

    // Back to the factory scheme, then the exported theme brought in again.
    window.factory_default_button()->click();
    ASSERT_TRUE(window.import_theme_from(exported));
    ASSERT_TRUE(session.save_scheme());
    EXPECT_EQ(TempGame::read(editor.game.resource_file("TrackerScheme.res")), tracker_saved);
    EXPECT_EQ(TempGame::read(editor.game.resource_file("ClientScheme.res")), client_saved);
}

TEST_F(ThemeImportTest, AFileLoadWouldReplaceIsRefusedAndNothingChanges) {
    QByteArray damaged = kClient;
    // Dropping the quotes around the value leaves a ListBG line Load cannot read.
    damaged.replace("\"ListBG\" \"40 50 60 255\"", "\"ListBG\" 40 50 60 255");
    // Named by its place among the lines the file keeps (the theme's text has no blank or comment
    // lines), as Load names it.
    const qsizetype damaged_line =
        factory_client_lines().indexOf(QRegularExpression(QStringLiteral("^\"ListBG\" .*")));
    // Greater than zero shows the line was found and is not the header.
    ASSERT_GT(damaged_line, 0);
    // Nothing but blank and comment lines.
    const QByteArray kBlankAndComments = "\r\n// a comment\r\n   \r\n";
    QByteArray headless = kTracker;
    // Every line ending in "Scheme" is renamed, so the file loses the header that marks it as a
    // scheme file.
    headless.replace("Scheme\r\n", "Schema\r\n");
    const struct {
        const char* what;
        QList<ZipEntry> entries;
        QString message;
    } cases[] = {
        {"a damaged colour line",
         {{"resource/TrackerScheme.res", kTracker}, {"resource/ClientScheme.res", damaged}},
         QStringLiteral(
             "Unable To Import resource/ClientScheme.res:\rError In Line %1 On File ClientScheme.res\r"
             "Nothing Was Changed.")
             .arg(damaged_line)},
        {"not a scheme file",
         {{"x/TrackerScheme.res", headless}},
         "Unable To Import x/TrackerScheme.res:\rNot A Valid TrackerScheme.res File Or File "
         "Damaged.\rNothing Was "
         "Changed."},
        {"an empty file",
         {{"ClientScheme.res", kBlankAndComments}},
         "Unable To Import ClientScheme.res:\rClientScheme.res File Is Empty.\rNothing Was Changed."},
        {"a file without a single line",
         {{"ClientScheme.res", ""}},
         "Unable To Import ClientScheme.res:\r(I/O Error) Unable To Read ClientScheme.res File.\rNothing Was "
         "Changed."},
        {"two Tracker files at one depth",
         {{"a/TrackerScheme.res", kTracker}, {"b/trackerscheme.res", kTracker}},
         "Unable To Import The Theme:\r"},
        {"no scheme file", {{"readme.txt", "hello"}}, "Unable To Import The Theme:\r"},
    };
    // Each refused case is checked against this one snapshot, so no case may leave even a step
    // behind for the next.
    const QStringList tracker_before = tracker_lines(), client_before = client_lines();
    const int steps_before = document.step_count();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(window.import_theme_from(write_zip("refused.zip", c.entries)));
        // Only the start of the message is compared; the failure note prints the whole text.
        EXPECT_TRUE(last_message().startsWith(c.message)) << last_message().toStdString();
        EXPECT_EQ(tracker_lines(), tracker_before);
        EXPECT_EQ(client_lines(), client_before);
        EXPECT_FALSE(document.is_modified());
        EXPECT_EQ(document.step_count(), steps_before);
    }
    // A file that is no archive at all, under an archive's name.
    TempGame::write(themes.filePath("fake.zip"), "This is not a zip archive.");
    // The name ends in .zip but the bytes are no archive; the general refusal message is shown.
    EXPECT_FALSE(window.import_theme_from(themes.filePath("fake.zip")));
    EXPECT_TRUE(last_message().startsWith("Unable To Import The Theme:\r")) << last_message().toStdString();
    EXPECT_EQ(tracker_lines(), tracker_before);

    // The refusal speaks the window's language.
    session.context().settings.language = Language::Spanish;
    EXPECT_FALSE(
        window.import_theme_from(write_zip("refused.zip", {{"ClientScheme.res", kBlankAndComments}})));
    EXPECT_EQ(
        last_message(),
        "No Se Pudo Importar ClientScheme.res:\rEl Archivo ClientScheme.res Esta Vacio.\rNo Se Cambio Nada.");
}

// A theme whose Client file has a bad line after a good Tracker file touches nothing: not the
// strips' selections, not their lists, not the preview, not the history and not the modified state.
TEST_F(ThemeImportTest, ARefusedImportLeavesTheEditorAsItWas) {
    // A history with a step to undo and one to redo, and items other than the first selected.
    window.select_color_item(window.color_strip_controller().list_index_of("ControlBG", true));
    // Pressing End on the transparency slider makes one edit step for the selected colour; two
    // such steps and one undo leave a step to redo.
    QTest::keyClick(window.transparency_strip()->slider(), Qt::Key_End);
    window.select_color_item(window.color_strip_controller().list_index_of("ListBG", true));
    QTest::keyClick(window.transparency_strip()->slider(), Qt::Key_End);
    window.undo_button()->click();
    window.select_color_item(window.color_strip_controller().list_index_of("SelectionBG", true));
    window.select_font_item(window.font_strip_controller().list_index_of("MenuLarge", true));
    window.select_color_item(window.color_strip_controller().list_index_of("TitleText", true));
    // The selections are not the first items, so a refused import that resets the lists would be
    // seen.
    ASSERT_NE(window.color_strip()->item_list()->currentIndex(), 0);
    ASSERT_NE(window.font_strip()->item_list()->currentIndex(), 0);
    ASSERT_TRUE(document.can_undo());
    ASSERT_TRUE(document.can_redo());
    ASSERT_TRUE(document.is_modified());

    // Collects every entry's text, so the lists' contents are compared and not only the current
    // item.
    const auto entries = [](const QComboBox& list) {
        QStringList items;
        for (int i = 0; i < list.count(); ++i)
            items << list.itemText(i);
        return items;
    };
    // A snapshot of all the editor state a refused import could touch; it is compared field by
    // field below so a failure names the field.
    struct Editor {
        QString color, font, typeface, size;
        QStringList colors, fonts;
        int transparency = 0;
        QStringList tracker, client;
        int steps = 0, position = 0;
        bool modified = false;
        QString undo_tooltip, redo_tooltip;
        QImage menu, in_game;
        bool menu_shown = false;
        bool operator==(const Editor&) const = default;
    };
    const auto state = [&] {
        Editor e;
        e.color = window.color_strip()->item_list()->currentText();
        e.font = window.font_strip()->item_list()->currentText();
        e.typeface = window.font_strip()->typeface_list()->currentText();
        e.size = window.font_strip()->size_list()->currentText();
        e.colors = entries(*window.color_strip()->item_list());
        e.fonts = entries(*window.font_strip()->item_list());
        e.transparency = window.transparency_strip()->slider()->value();
        e.tracker = tracker_lines();
        e.client = client_lines();
        e.steps = document.step_count();
        e.position = document.position();
        e.modified = document.is_modified();
        e.undo_tooltip = window.undo_button()->toolTip();
        e.redo_tooltip = window.redo_button()->toolTip();
        // Grabbed images of both scenes show whether the preview repainted with other colours.
        e.menu = window.menu_scene()->grab().toImage();
        e.in_game = window.in_game_scene()->grab().toImage();
        // Visibility relative to the preview tells which scene is shown regardless of whether the
        // main window is on screen.
        e.menu_shown = window.menu_scene()->isVisibleTo(window.preview());
        return e;
    };
    const Editor before = state();

    QByteArray damaged = kClient;
    damaged.replace("\"ListBG\" \"40 50 60 255\"", "\"ListBG\" 40 50 60 255");
    const QList<std::pair<const char*, QString>> themes_with_a_bad_client_file = {
        {"an archive", write_zip("bad client.zip", {{"resource/TrackerScheme.res", kTracker},
                                                    {"resource/ClientScheme.res", damaged}})},
        {"a folder",
         [&] {
             EXPECT_TRUE(QDir(themes.path()).mkpath("bad/resource"));
             TempGame::write(themes.filePath("bad/resource/TrackerScheme.res"), kTracker);
             TempGame::write(themes.filePath("bad/resource/ClientScheme.res"), damaged);
             return themes.filePath("bad");
         }()},
    };
    for (const auto& [what, theme] : themes_with_a_bad_client_file) {
        SCOPED_TRACE(what);
        editor.platform.messages.clear();
        EXPECT_FALSE(window.import_theme_from(theme));
        // Exactly one message: the refusal, with nothing shown before it.
        ASSERT_EQ(editor.platform.messages.size(), 1);
        // The Tracker file is good and the Client file is bad, so the check that refuses must run
        // on both files before either is applied.
        EXPECT_TRUE(last_message().contains("On File ClientScheme.res\rNothing Was Changed."))
            << last_message().toStdString();
        const Editor after = state();
        EXPECT_EQ(after.color, before.color);
        EXPECT_EQ(after.font, before.font);
        EXPECT_EQ(after.typeface, before.typeface);
        EXPECT_EQ(after.size, before.size);
        EXPECT_EQ(after.colors, before.colors);
        EXPECT_EQ(after.fonts, before.fonts);
        EXPECT_EQ(after.transparency, before.transparency);
        EXPECT_EQ(after.tracker, before.tracker);
        EXPECT_EQ(after.client, before.client);
        EXPECT_EQ(after.steps, before.steps);
        EXPECT_EQ(after.position, before.position);
        EXPECT_EQ(after.modified, before.modified);
        EXPECT_EQ(after.undo_tooltip, before.undo_tooltip);
        EXPECT_EQ(after.redo_tooltip, before.redo_tooltip);
        EXPECT_EQ(after.menu_shown, before.menu_shown);
        EXPECT_TRUE(after.menu == before.menu) << "the menu scene changed";
        EXPECT_TRUE(after.in_game == before.in_game) << "the in-game scene changed";
    }
    // The step to redo is still there.
    window.redo_button()->click();
    // Redo still moves one step forward, so the refused import did not cut off the redo history.
    EXPECT_EQ(document.position(), before.position + 1);
}

TEST_F(ThemeImportTest, APanelIconInTheThemeIsOfferedAndWrittenOnlyWhenAccepted) {
    // A one-colour icon, so any pixel of the written file shows whether it came from the theme.
    QImage icon(16, 16, QImage::Format_RGB32);
    icon.fill(qRgb(200, 10, 90));
    const QString tga_path = themes.filePath("icon.tga");
    ASSERT_TRUE(write_tga(editor.platform, tga_path, icon, false));
    const QByteArray tga = TempGame::read(tga_path);
    // The entry name is upper case, and the message below is checked to name it as stored in the
    // archive.
    const QString zip = write_zip(
        "theme.zip", {{"resource/TrackerScheme.res", kTracker}, {"platform/resource/ICON_STEAM.tga", tga}});
    const QString game_icon = editor.game.game_folder() + "/platform/resource/icon_steam.tga";
    const QByteArray icon_before = TempGame::read(game_icon);

    // Answering No still imports the Tracker file but leaves the game's icon as it was.
    editor.platform.yes_no_answers.enqueue(Platform::Answer::No);
    ASSERT_TRUE(window.import_theme_from(zip));
    EXPECT_TRUE(last_message().contains("platform/resource/ICON_STEAM.tga"));
    EXPECT_EQ(TempGame::read(game_icon), icon_before);

    // Answering Yes writes the theme's icon into the game.
    editor.platform.yes_no_answers.enqueue(Platform::Answer::Yes);
    ASSERT_TRUE(window.import_theme_from(zip));
    const TgaFile written = read_tga(editor.platform, game_icon);
    ASSERT_TRUE(written.image.has_value());
    EXPECT_EQ(written.image->pixel(3, 3), qRgb(200, 10, 90));
    // The disabled icon is written with the same bytes as the normal one.
    EXPECT_EQ(TempGame::read(editor.game.game_folder() + "/platform/resource/icon_steam_disabled.tga"),
              TempGame::read(game_icon));
}

TEST_F(ThemeImportTest, AFileDroppedOnTheWindowIsImported) {
    const QString zip = write_zip("dropped.zip", {{"TrackerScheme.res", kTracker}});
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(zip)});
    // The enter event must be accepted, or the window would never get the drop.
    QDragEnterEvent enter(QPoint(400, 400), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(400, 400), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);
    // Polled, so the check still passes if the import runs after the drop event returns.
    EXPECT_TRUE(process_events_until(
        [&] { return color_line("ControlBG", true) == "\"ControlBG\" \"10 20 30 200\""; }));

    // Two files at once are not a theme.
    data.setUrls({QUrl::fromLocalFile(zip), QUrl::fromLocalFile(zip)});
    // Two URLs are turned down already at drag enter, so no drop follows.
    QDragEnterEvent two(QPoint(400, 400), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &two);
    EXPECT_FALSE(two.isAccepted());
}

TEST(ThemeButtons, ThemesAndExportSitBetweenRunAndFactoryDefaultInBothLanguages) {
    for (const Language language : {Language::English, Language::Spanish}) {
        StartedEditor editor(language);
        MainWindow& window = *editor.window;
        QPushButton* themes = window.themes_button();
        QPushButton* export_ = window.export_button();
        EXPECT_EQ(themes->text(), language == Language::English ? "Themes..." : "Temas...");
        EXPECT_EQ(export_->text(), language == Language::English ? "Export..." : "Exportar...");
        const QList<QPushButton*> row{window.run_game_button(), themes, export_, window.factory_default_button()};
        // Each button's right edge lies left of the next one's left edge, which proves both their
        // order and that none overlap.
        for (qsizetype i = 0; i + 1 < row.size(); ++i)
            EXPECT_LT(row[i]->geometry().right(), row[i + 1]->geometry().left()) << i;
        for (QPushButton* button : {themes, export_}) {
            // The new buttons share Run's top edge and size, so the row lines up.
            EXPECT_EQ(button->geometry().top(), window.run_game_button()->geometry().top());
            EXPECT_EQ(button->size(), window.run_game_button()->size());
            // The label plus 8 pixels fits the button, so the longer Spanish labels are not
            // clipped.
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 8, button->width());
        }

        // Import lives in the Themes window and asks for the theme with a file dialog; a cancelled
        // dialog imports nothing and leaves the window open.
        themes->click();
        ThemesWindow* window_of_themes = window.themes_window();
        ASSERT_NE(window_of_themes, nullptr);
        QPushButton* import = window_of_themes->import_button();
        EXPECT_EQ(import->text(), language == Language::English ? "Import..." : "Importar...");
        const int steps = editor.document().step_count();
        // An empty answer stands for a cancelled file dialog.
        editor.platform.file_dialog_answers.enqueue(QString());
        import->click();
        // A cancelled dialog adds no step to the history.
        EXPECT_EQ(editor.document().step_count(), steps);
        EXPECT_TRUE(window_of_themes->isVisible());
        // Closed before the next language starts with a fresh editor.
        window_of_themes->close();
    }
}

} // namespace
