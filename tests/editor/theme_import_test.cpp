// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/editing_strips.h"
#include "editor/theme_export.h"
#include "editor_fixture.h"
#include "images/panel_icon.h"
#include "images/tga_reader.h"
#include "images/tga_writer.h"
#include "scheme/scheme_text.h"
#include "themes/zip_writer.h"

#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// A scheme file as a player's theme holds it: the factory text with some colours changed.
QByteArray scheme_text(SchemeFile file, const QList<std::pair<QString, QString>>& colours) {
    QStringList lines = file == SchemeFile::Tracker ? factory_tracker_lines() : factory_client_lines();
    for (const auto& [name, value] : colours) {
        const qsizetype at = lines.indexOf(QRegularExpression(QStringLiteral("^\"%1\" \".*").arg(name)));
        EXPECT_GE(at, 0) << name.toStdString();
        if (at >= 0)
            lines[at] = QStringLiteral("\"%1\" \"%2\"").arg(name, value);
    }
    return lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
}

QByteArray tracker_theme() {
    return scheme_text(SchemeFile::Tracker, {{"ControlBG", "10 20 30 200"}});
}
QByteArray client_theme() {
    return scheme_text(SchemeFile::Client, {{"ListBG", "40 50 60 255"}});
}

struct ThemeImportTest : ::testing::Test {
    const QByteArray kTracker = tracker_theme();
    const QByteArray kClient = client_theme();
    StartedEditor editor{Language::English};
    MainWindow& window = *editor.window;
    SchemeSession& session = editor.session();
    QTemporaryDir themes;

    QString color_line(const char* name, bool in_tracker) const {
        const LineList& list = in_tracker ? session.model().tracker_lines : session.model().client_lines;
        const int at = find_line_with_prefix(list, QStringLiteral("\"%1\" \"").arg(QLatin1String(name)));
        return at < 0 ? QString() : list.lines.at(at);
    }
    QString write_zip(const QString& name, const QList<ZipEntry>& entries) {
        const QString path = themes.filePath(name);
        TempGame::write(path, zip_archive(entries).value());
        return path;
    }
    QStringList tracker_lines() const { return session.model().tracker_lines.lines; }
    QStringList client_lines() const { return session.model().client_lines.lines; }
    QString last_message() const {
        return editor.platform.messages.isEmpty() ? QString() : editor.platform.messages.last().text;
    }
};

TEST_F(ThemeImportTest, ImportsFromAnArchiveAFolderOrOneFileAsOneUndoStep) {
    const QStringList tracker_before = tracker_lines(), client_before = client_lines();
    const QByteArray game_tracker = TempGame::read(editor.game.resource_file("TrackerScheme.res"));

    // An archive with both files deep inside: both are taken.
    const QString zip = write_zip("theme.zip", {{"My Theme/cstrike/resource/trackerscheme.RES", kTracker},
                                                {"My Theme/cstrike/resource/ClientScheme.res", kClient},
                                                {"My Theme/readme.txt", "hello"}});
    ASSERT_TRUE(window.import_theme_from(zip));
    EXPECT_EQ(color_line("ControlBG", true), "\"ControlBG\" \"10 20 30 200\"");
    EXPECT_EQ(color_line("ListBG", false), "\"ListBG\" \"40 50 60 255\"");
    EXPECT_TRUE(session.model().modified);
    EXPECT_EQ(window.undo_button()->toolTip(), "Undo Import");
    // Nothing is written to the game until Save.
    EXPECT_EQ(TempGame::read(editor.game.resource_file("TrackerScheme.res")), game_tracker);

    window.undo_button()->click();
    EXPECT_EQ(tracker_lines(), tracker_before);
    EXPECT_EQ(client_lines(), client_before);
    EXPECT_FALSE(session.model().modified);
    window.redo_button()->click();
    EXPECT_EQ(color_line("ListBG", false), "\"ListBG\" \"40 50 60 255\"");
    window.undo_button()->click();

    // A folder holding only the Client file: only that file changes.
    ASSERT_TRUE(QDir(themes.path()).mkpath("folder/resource"));
    TempGame::write(themes.filePath("folder/resource/ClientScheme.res"), kClient);
    ASSERT_TRUE(window.import_theme_from(themes.filePath("folder")));
    EXPECT_EQ(tracker_lines(), tracker_before);
    EXPECT_EQ(color_line("ListBG", false), "\"ListBG\" \"40 50 60 255\"");
    window.undo_button()->click();

    // One .res file by itself.
    TempGame::write(themes.filePath("TrackerScheme.res"), kTracker);
    ASSERT_TRUE(window.import_theme_from(themes.filePath("TrackerScheme.res")));
    EXPECT_EQ(color_line("ControlBG", true), "\"ControlBG\" \"10 20 30 200\"");
    EXPECT_EQ(client_lines(), client_before);
}

TEST_F(ThemeImportTest, ASavedImportWritesWhatLoadingTheSameFilesGives) {
    const QString zip = write_zip("theme.zip", {{"resource/TrackerScheme.res", kTracker},
                                                {"resource/ClientScheme.res", kClient}});
    ASSERT_TRUE(window.import_theme_from(zip));
    const QStringList imported_tracker = tracker_lines(), imported_client = client_lines();
    ASSERT_TRUE(session.save_scheme());
    // The same files put into the game by hand and loaded.
    TempGame::write(editor.game.resource_file("TrackerScheme.res"), kTracker);
    TempGame::write(editor.game.resource_file("ClientScheme.res"), kClient);
    session.load_scheme();
    EXPECT_EQ(tracker_lines(), imported_tracker);
    EXPECT_EQ(client_lines(), imported_client);
}

TEST_F(ThemeImportTest, AnExportedThemeImportsBackToTheSameSavedBytes) {
    // An edited scheme, exported as the Export button does.
    const QString zip = write_zip("theme.zip", {{"resource/TrackerScheme.res", kTracker},
                                                {"resource/ClientScheme.res", kClient}});
    ASSERT_TRUE(window.import_theme_from(zip));
    const std::optional<QByteArray> archive = theme_archive(session, *window.preview());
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
    damaged.replace("\"ListBG\" \"40 50 60 255\"", "\"ListBG\" 40 50 60 255");
    QByteArray headless = kTracker;
    headless.replace("Scheme\r\n", "Schema\r\n");
    const struct {
        const char* what;
        QList<ZipEntry> entries;
        const char* message;
    } cases[] = {
        {"a damaged colour line", {{"resource/TrackerScheme.res", kTracker}, {"resource/ClientScheme.res", damaged}},
         "Unable To Import resource/ClientScheme.res:\rError In Line "},
        {"not a scheme file", {{"x/TrackerScheme.res", headless}},
         "Unable To Import x/TrackerScheme.res:\rNot A Valid Scheme File Or File Damaged.\rNothing Was Changed."},
        {"an empty file", {{"ClientScheme.res", ""}},
         "Unable To Import ClientScheme.res:\rThe File Is Empty.\rNothing Was Changed."},
        {"two Tracker files at one depth", {{"a/TrackerScheme.res", kTracker}, {"b/trackerscheme.res", kTracker}},
         "Unable To Import The Theme:\r"},
        {"no scheme file", {{"readme.txt", "hello"}}, "Unable To Import The Theme:\r"},
    };
    const QStringList tracker_before = tracker_lines(), client_before = client_lines();
    const int steps_before = session.history().step_count();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(window.import_theme_from(write_zip("refused.zip", c.entries)));
        EXPECT_TRUE(last_message().startsWith(QString::fromUtf8(c.message))) << last_message().toStdString();
        EXPECT_EQ(tracker_lines(), tracker_before);
        EXPECT_EQ(client_lines(), client_before);
        EXPECT_FALSE(session.model().modified);
        EXPECT_EQ(session.history().step_count(), steps_before);
    }
    // A file that is no archive at all, under an archive's name.
    TempGame::write(themes.filePath("fake.zip"), "This is not a zip archive.");
    EXPECT_FALSE(window.import_theme_from(themes.filePath("fake.zip")));
    EXPECT_TRUE(last_message().startsWith("Unable To Import The Theme:\r")) << last_message().toStdString();
    EXPECT_EQ(tracker_lines(), tracker_before);

    // The refusal speaks the window's language.
    session.settings().language = Language::Spanish;
    EXPECT_FALSE(window.import_theme_from(write_zip("refused.zip", {{"ClientScheme.res", ""}})));
    EXPECT_EQ(last_message(), "No Se Pudo Importar ClientScheme.res:\rEl Archivo Esta Vacio.\rNo Se Cambio Nada.");
}

TEST_F(ThemeImportTest, APanelIconInTheThemeIsOfferedAndWrittenOnlyWhenAccepted) {
    QImage icon(16, 16, QImage::Format_RGB32);
    icon.fill(qRgb(200, 10, 90));
    const QString tga_path = themes.filePath("icon.tga");
    ASSERT_TRUE(write_tga(editor.platform, tga_path, icon, false));
    const QByteArray tga = TempGame::read(tga_path);
    const QString zip = write_zip("theme.zip", {{"resource/TrackerScheme.res", kTracker},
                                                {"platform/resource/ICON_STEAM.tga", tga}});
    const QString game_icon = editor.game.game_folder() + "/platform/resource/icon_steam.tga";
    const QByteArray icon_before = TempGame::read(game_icon);

    editor.platform.yes_no_answers.enqueue(Platform::Answer::No);
    ASSERT_TRUE(window.import_theme_from(zip));
    EXPECT_TRUE(last_message().contains("platform/resource/ICON_STEAM.tga"));
    EXPECT_EQ(TempGame::read(game_icon), icon_before);

    editor.platform.yes_no_answers.enqueue(Platform::Answer::Yes);
    ASSERT_TRUE(window.import_theme_from(zip));
    const TgaFile written = read_tga(editor.platform, game_icon);
    ASSERT_TRUE(written.image.has_value());
    EXPECT_EQ(written.image->pixel(3, 3), qRgb(200, 10, 90));
    EXPECT_EQ(TempGame::read(editor.game.game_folder() + "/platform/resource/icon_steam_disabled.tga"),
              TempGame::read(game_icon));
}

TEST_F(ThemeImportTest, AFileDroppedOnTheWindowIsImported) {
    const QString zip = write_zip("dropped.zip", {{"TrackerScheme.res", kTracker}});
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(zip)});
    QDragEnterEvent enter(QPoint(400, 400), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(400, 400), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);
    EXPECT_TRUE(process_events_until([&] { return color_line("ControlBG", true) == "\"ControlBG\" \"10 20 30 200\""; }));

    // Two files at once are not a theme.
    data.setUrls({QUrl::fromLocalFile(zip), QUrl::fromLocalFile(zip)});
    QDragEnterEvent two(QPoint(400, 400), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &two);
    EXPECT_FALSE(two.isAccepted());
}

TEST(ThemeButtons, ImportAndExportSitBetweenRunAndFactoryDefaultInBothLanguages) {
    for (const Language language : {Language::English, Language::Spanish}) {
        StartedEditor editor(language);
        MainWindow& window = *editor.window;
        QPushButton* import = window.import_button();
        QPushButton* export_ = window.export_button();
        EXPECT_EQ(import->text(), language == Language::English ? "Import..." : "Importar...");
        EXPECT_EQ(export_->text(), language == Language::English ? "Export..." : "Exportar...");
        const QList<QPushButton*> row{window.run_game_button(), import, export_, window.factory_default_button()};
        for (qsizetype i = 0; i + 1 < row.size(); ++i)
            EXPECT_LT(row[i]->geometry().right(), row[i + 1]->geometry().left()) << i;
        for (QPushButton* button : {import, export_}) {
            EXPECT_EQ(button->geometry().top(), window.run_game_button()->geometry().top());
            EXPECT_EQ(button->height(), window.run_game_button()->height());
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 8, button->width());
        }

        // The button asks for the theme with a file dialog; a cancelled dialog imports nothing.
        const int steps = editor.session().history().step_count();
        editor.platform.file_dialog_answers.enqueue(QString());
        import->click();
        EXPECT_EQ(editor.session().history().step_count(), steps);
    }
}

} // namespace
