// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/themes_window.h"

#include "editor/preview_pane.h"
#include "editor/scene_picture.h"
#include "editor/theme_export.h"
#include "editor_fixture.h"
#include "scheme/item_update.h"
#include "scheme/scheme_loader.h"
#include "scheme/scheme_text.h"
#include "themes/built_in_themes.h"
#include "themes/theme_library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

// The Themes window: its grid and pictures, the live preview of the chosen theme, Cancel, Apply,
// Import and Remove.

namespace {

struct ColorSetting {
    const char* item;
    bool in_tracker;
    int red, green, blue, alpha;
};

// Keeps an own theme named `name`: the factory scheme with `settings`, both files written as Save
// writes them on the platform's date.
ThemeEntry keep_own_theme(StartedEditor& editor, const QString& name, std::initializer_list<ColorSetting> settings) {
    SchemeModel model = factory_scheme(editor.session().installed_fonts());
    for (const ColorSetting& s : settings)
        set_color_item(model, model.color_items.find(QString::fromLatin1(s.item), s.in_tracker), int16_t(s.red),
                       int16_t(s.green), int16_t(s.blue), int16_t(s.alpha));
    ThemeContents contents;
    contents.tracker = ThemeFile{"TrackerScheme.res", scheme_file_bytes(model.tracker_lines.lines, editor.platform.date)};
    contents.client = ThemeFile{"ClientScheme.res", scheme_file_bytes(model.client_lines.lines, editor.platform.date)};
    const std::optional<ThemeEntry> kept =
        ThemeLibrary(editor.platform).keep(contents, QStringLiteral("/downloads/") + name + QStringLiteral(".zip"));
    EXPECT_TRUE(kept);
    return kept.value_or(ThemeEntry{});
}

struct EditorWithThemes : StartedEditor {
    EditorWithThemes() : StartedEditor(Language::English) {
        keep_own_theme(*this, "Blue Panels", {{"ControlBG", true, 20, 40, 140, 255}, {"WindowBG", true, 10, 20, 90, 255}});
        // Its list text is the list's own ground colour: unreadable.
        keep_own_theme(*this, "Unreadable", {{"BaseText", true, 62, 70, 55, 255}, {"ListBG", true, 62, 70, 55, 255}});
    }
    ThemesWindow& open_themes() {
        window->themes_button()->click();
        ThemesWindow* themes = window->themes_window();
        EXPECT_TRUE(themes && themes->isVisible());
        return *themes;
    }
    int row_of(const ThemesWindow& themes, const QString& id) {
        for (int row = 0; row < themes.theme_list()->count(); ++row)
            if (themes.theme(row).id == id)
                return row;
        ADD_FAILURE() << "no theme " << id.toStdString();
        return -1;
    }
    QImage menu_picture() { return scene_picture(*window->preview(), PreviewScene::Menu); }
};

const int kBuiltIn = int(built_in_themes().size());

TEST(ThemesWindow, OpensAtOnceAndDrawsThePicturesAfterwardsOnlyOnce) {
    EditorWithThemes editor;
    {
        ThemesWindow& themes = editor.open_themes();
        EXPECT_FALSE(editor.window->isEnabled());
        ASSERT_EQ(themes.theme_list()->count(), kBuiltIn + 2);
        // Listed with their names; the pictures follow from the event loop.
        EXPECT_FALSE(themes.pictures_drawn());
        EXPECT_TRUE(themes.theme_list()->item(kBuiltIn)->text().startsWith("Blue Panels"));
        ASSERT_TRUE(process_events_until([&] { return themes.pictures_drawn(); }));

        // Each theme's mark: readable, or hard to read with its least contrast.
        const QString blue = themes.theme_list()->item(editor.row_of(themes, "Blue Panels"))->text();
        const QString unreadable = themes.theme_list()->item(editor.row_of(themes, "Unreadable"))->text();
        EXPECT_EQ(unreadable, "Unreadable\nHard To Read (1.00:1)");
        EXPECT_TRUE(blue.startsWith("Blue Panels\n")) << blue.toStdString();
        EXPECT_NE(blue, unreadable);
        // Built-in themes show their names too.
        for (int row = 0; row < kBuiltIn; ++row)
            EXPECT_TRUE(themes.theme_list()->item(row)->text().startsWith(built_in_themes()[row].name));
        themes.close();
    }
    EXPECT_TRUE(editor.window->isEnabled());

    // A second opening finds every picture drawn already.
    ThemesWindow& again = editor.open_themes();
    EXPECT_TRUE(again.pictures_drawn());
    EXPECT_EQ(again.theme_list()->item(editor.row_of(again, "Unreadable"))->text(),
              "Unreadable\nHard To Read (1.00:1)");
}

TEST(ThemesWindow, ChoosingShowsTheThemeInThePreviewAndEscapePutsBackWhatWasThere) {
    EditorWithThemes editor;
    editor.make_unsaved_change();
    const QImage before = editor.menu_picture();
    const int steps = editor.document().step_count();
    const QStringList lines = editor.document().model().tracker_lines.lines;

    ThemesWindow& themes = editor.open_themes();
    themes.theme_list()->setCurrentRow(editor.row_of(themes, "Blue Panels"));
    const QImage shown = editor.menu_picture();
    EXPECT_NE(shown, before);
    // Shown, not taken: the document is as it was.
    EXPECT_EQ(editor.document().step_count(), steps);
    EXPECT_EQ(editor.document().model().tracker_lines.lines, lines);

    // Arrowing on through the grid shows each theme in turn.
    themes.theme_list()->setCurrentRow(editor.row_of(themes, "Unreadable"));
    EXPECT_NE(editor.menu_picture(), shown);

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(themes.theme_list(), &escape);
    EXPECT_FALSE(themes.isVisible());
    EXPECT_TRUE(editor.window->isEnabled());
    EXPECT_EQ(editor.menu_picture(), before);
    EXPECT_EQ(editor.document().step_count(), steps);
    EXPECT_TRUE(editor.document().is_modified());

    // Cancel does the same.
    ThemesWindow& second = editor.open_themes();
    second.theme_list()->setCurrentRow(editor.row_of(second, "Blue Panels"));
    second.cancel_button()->click();
    EXPECT_EQ(editor.menu_picture(), before);
    EXPECT_EQ(editor.document().step_count(), steps);
}

TEST(ThemesWindow, ApplyIsOneUndoStepAndSavingWritesExactlyTheThemesFiles) {
    EditorWithThemes editor;
    const QImage before = editor.menu_picture();
    const int steps = editor.document().step_count();

    ThemesWindow& themes = editor.open_themes();
    const int row = editor.row_of(themes, "Blue Panels");
    const ThemeEntry theme = themes.theme(row);
    themes.theme_list()->setCurrentRow(row);
    const QImage shown = editor.menu_picture();
    // Enter applies, as the button and a double click do.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(themes.theme_list(), &enter);
    EXPECT_FALSE(themes.isVisible());
    EXPECT_EQ(editor.document().step_count(), steps + 1);
    EXPECT_TRUE(editor.document().is_modified());
    EXPECT_EQ(editor.menu_picture(), shown);
    EXPECT_TRUE(editor.window->undo_button()->toolTip().contains("Import")) << editor.window->undo_button()->toolTip().toStdString();
    // Applying keeps no second copy of a theme the library holds.
    EXPECT_EQ(QDir(editor.game.program_folder() + "/themes").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 2);

    // Nothing was written to the game; Save writes the theme's own bytes.
    const QString game_tracker = editor.game.resource_file("TrackerScheme.res");
    EXPECT_NE(TempGame::read(game_tracker), TempGame::read(theme.folder + "/TrackerScheme.res"));
    ASSERT_TRUE(editor.session().save_scheme());
    for (const char* file : {"TrackerScheme.res", "ClientScheme.res"})
        EXPECT_EQ(TempGame::read(editor.game.resource_file(file)), TempGame::read(theme.folder + u'/' + file)) << file;

    // Undo takes the whole theme back.
    editor.window->undo();
    EXPECT_EQ(editor.menu_picture(), before);
}

TEST(ThemesWindow, ApplyingEachBuiltInThemeAndSavingWritesItsFiles) {
    StartedEditor editor(Language::English);
    editor.platform.date = QString::fromLatin1(kBuiltInThemeDate);
    // The scripted system has Tahoma, Verdana and Arial: a theme's typeface it lacks is written as
    // Tahoma, as for any scheme naming a font the system does not have.
    ASSERT_FALSE(editor.session().installed_fonts().contains("DejaVu Sans"));
    for (int row = 0; row < kBuiltIn; ++row) {
        const BuiltInTheme& builtin = built_in_themes()[row];
        editor.window->themes_button()->click();
        ThemesWindow* themes = editor.window->themes_window();
        ASSERT_NE(themes, nullptr);
        themes->theme_list()->setCurrentRow(row);
        themes->apply_button()->click();
        ASSERT_FALSE(themes->isVisible()) << builtin.id;
        ASSERT_TRUE(editor.session().save_scheme()) << builtin.id;
        for (const char* file : {"TrackerScheme.res", "ClientScheme.res"}) {
            QFile resource(built_in_theme_folder(builtin) + u'/' + file);
            ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
            const QByteArray expected = resource.readAll().replace("\"DejaVu Sans\"", "\"Tahoma\"");
            EXPECT_EQ(TempGame::read(editor.game.resource_file(file)), expected) << builtin.id << " " << file;
        }
    }
    // Built-in themes are never copied among the player's own.
    EXPECT_FALSE(QFileInfo::exists(editor.game.program_folder() + "/themes"));
}

TEST(ThemesWindow, ImportedAndExportedThemesJoinTheListAndTheirOwnCanBeRemoved) {
    StartedEditor editor(Language::English);
    // An export is kept under the archive's name.
    const QString exported = editor.game.root() + "/Shared Look.zip";
    editor.platform.save_dialog_answers.enqueue(exported);
    editor.window->export_button()->click();
    ASSERT_TRUE(QFileInfo::exists(exported));

    // An import from the window's Import button is kept, applied, and closes the window.
    const QString folder = editor.game.root() + "/Night";
    TempGame::write(folder + "/resource/TrackerScheme.res",
                    TempGame::read(editor.game.resource_file("TrackerScheme.res"))
                        .replace("\"ControlBG\"", "\"ControlBG\" \"10 20 30 200\" //"));
    editor.window->themes_button()->click();
    ThemesWindow* themes = editor.window->themes_window();
    ASSERT_NE(themes, nullptr);
    const int steps = editor.document().step_count();
    editor.platform.file_dialog_answers.enqueue(folder);
    themes->import_button()->click();
    EXPECT_FALSE(themes->isVisible());
    EXPECT_EQ(editor.document().step_count(), steps + 1);

    editor.window->themes_button()->click();
    themes = editor.window->themes_window();
    ASSERT_EQ(themes->theme_list()->count(), kBuiltIn + 2);
    EXPECT_EQ(themes->theme(kBuiltIn).name, "Night");
    EXPECT_EQ(themes->theme(kBuiltIn + 1).name, "Shared Look");

    // Built-in themes cannot be removed; the player's can, after a Yes.
    if (kBuiltIn > 0) {
        themes->theme_list()->setCurrentRow(0);
        EXPECT_FALSE(themes->remove_button()->isEnabled());
    }
    themes->theme_list()->setCurrentRow(kBuiltIn);
    ASSERT_TRUE(themes->remove_button()->isEnabled());
    themes->remove_button()->click(); // No
    EXPECT_EQ(themes->theme_list()->count(), kBuiltIn + 2);
    editor.platform.yes_no_answers.enqueue(Platform::Answer::Yes);
    themes->remove_button()->click();
    ASSERT_EQ(themes->theme_list()->count(), kBuiltIn + 1);
    EXPECT_EQ(themes->theme(kBuiltIn).name, "Shared Look");
    EXPECT_FALSE(QFileInfo::exists(editor.game.program_folder() + "/themes/Night"));
    // The theme's own files elsewhere are untouched.
    EXPECT_TRUE(QFileInfo::exists(folder + "/resource/TrackerScheme.res"));
    themes->close();
}

TEST(ThemesWindow, AThemeThatCannotBeReadIsListedWithItsFaultAndCannotBeApplied) {
    EditorWithThemes editor;
    TempGame::write(editor.game.program_folder() + "/themes/Broken/TrackerScheme.res", "not a scheme\r\n");
    const QImage before = editor.menu_picture();
    ThemesWindow& themes = editor.open_themes();
    ASSERT_TRUE(process_events_until([&] { return themes.pictures_drawn(); }));
    const int row = editor.row_of(themes, "Broken");
    EXPECT_EQ(themes.theme_list()->item(row)->text(), "Broken\nCannot Be Used");
    EXPECT_FALSE(themes.theme_list()->item(row)->toolTip().isEmpty());

    // Chosen after another theme: the preview shows the editor's scheme again, Apply is off.
    themes.theme_list()->setCurrentRow(editor.row_of(themes, "Blue Panels"));
    themes.theme_list()->setCurrentRow(row);
    EXPECT_EQ(editor.menu_picture(), before);
    EXPECT_FALSE(themes.apply_button()->isEnabled());
    const int steps = editor.document().step_count();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(themes.theme_list(), &enter);
    EXPECT_EQ(editor.document().step_count(), steps);
    EXPECT_TRUE(themes.isVisible());
    themes.close();
}

} // namespace
