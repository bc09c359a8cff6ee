// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/in_game_scene.h"
#include "editor/main_window.h"
#include "editor/menu_scene.h"
#include "editor/preview_pane.h"
#include "editor/scene_picture.h"
#include "editor/theme_export.h"
#include "images/codec/tga_codec.h"
#include "images/panel_icon.h"
#include "support/child_process.h"
#include "support/zip_entries.h"
#include "themes/theme_reader.h"

#include "editor_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QImage shot(QWidget& scene) {
    return scene.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage png(const QByteArray& bytes) {
    return QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_RGB32);
}

QImage decoded_tga(const QByteArray& bytes) {
    const auto image =
        tga::decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())));
    if (!image)
        return {};
    return QImage(reinterpret_cast<const uchar*>(image->pixels.data()), image->width, image->height,
                  QImage::Format_RGB32)
        .copy();
}

QString icon_path(const TempGame& game) {
    return game.game_folder() + QStringLiteral("/platform/resource/icon_steam.tga");
}

} // namespace

TEST(ThemeExport, TheArchiveHoldsWhatSaveWritesAndWhatThePreviewShows) {
    StartedEditor editor(Language::English);
    MainWindow& window = *editor.window;
    SchemeSession& session = editor.session();
    // A changed, half see-through control background, and a Client colour chosen last: the preview
    // shows the command menu alone.
    const int slot = session.model().color_items.find(QStringLiteral("ControlBG"), true);
    ASSERT_GE(slot, 0);
    session.set_color_item(slot, 200, 40, 90, 128);
    window.repaint_preview_colors();
    window.preview()->show_in_game_scene({true, false});

    const std::optional<QByteArray> archive = theme_archive(session, *window.preview());
    ASSERT_TRUE(archive);
    InGameScene& in_game = *window.in_game_scene();
    // The preview shows what it showed.
    EXPECT_TRUE(window.menu_scene()->isHidden());
    EXPECT_FALSE(window.menu_scene()->isEnabled());
    EXPECT_FALSE(in_game.isHidden());
    EXPECT_FALSE(in_game.command_menu()->isHidden());
    EXPECT_TRUE(in_game.scoreboard()->isHidden());
    EXPECT_FALSE(in_game.scoreboard()->isEnabledTo(&in_game));

    const QMap<QString, QByteArray> entries = zip_entries(*archive);
    // The game's icon is the default one the editor wrote into it: it is not archived.
    EXPECT_EQ(entries.keys(), (QStringList{"preview-ingame.png", "preview.png", "resource/ClientScheme.res",
                                           "resource/TrackerScheme.res"}));
    window.preview()->show_menu_scene();
    EXPECT_EQ(png(entries["preview.png"]), shot(*window.menu_scene()));
    window.preview()->show_in_game_scene({true, true});
    EXPECT_EQ(png(entries["preview-ingame.png"]), shot(in_game));
    EXPECT_EQ(png(entries["preview.png"]).size(), QSize(800, 600));

    // Read back as a theme, the scheme files are byte for byte what Save then writes.
    const ThemeContents theme = read_theme_archive(*archive);
    ASSERT_TRUE(theme.ok());
    ASSERT_TRUE(session.save_scheme());
    EXPECT_EQ(theme.tracker->bytes, TempGame::read(editor.game.resource_file("TrackerScheme.res")));
    EXPECT_EQ(theme.client->bytes, TempGame::read(editor.game.resource_file("ClientScheme.res")));
    EXPECT_TRUE(theme.tracker->bytes.contains("\t\"ControlBG\" \"200 40 90 128\"\r\n"));
}

TEST(ThemeExport, ThePanelIconIsArchivedOnlyWhenItIsNotTheDefaultOne) {
    StartedEditor editor(Language::English);
    MainWindow& window = *editor.window;
    const auto archived_icon = [&]() -> std::optional<QByteArray> {
        const QMap<QString, QByteArray> entries = zip_entries(*theme_archive(editor.session(), *window.preview()));
        if (!entries.contains("resource/icon_steam.tga"))
            return std::nullopt;
        return entries["resource/icon_steam.tga"];
    };
    // The default icon, shown at the first start and read back from the file the editor wrote.
    EXPECT_FALSE(archived_icon());
    window.load_panel_icon();
    EXPECT_EQ(window.preview()->panel_icon(), panel_icon::default_icon());
    EXPECT_FALSE(archived_icon());

    // An icon of the game's own, larger than the panel shows: the 16x16 that is shown is archived.
    std::vector<std::uint32_t> pixels(32 * 32);
    for (int i = 0; i < 32 * 32; ++i)
        pixels[i] = qRgb(i % 32 * 8, i / 32 * 8, 77);
    const auto bytes = tga::encode24(pixels.data(), 32, 32, 32, false);
    TempGame::write(icon_path(editor.game),
                    QByteArray(reinterpret_cast<const char*>(bytes->data()), qsizetype(bytes->size())));
    window.load_panel_icon();
    const std::optional<QByteArray> icon = archived_icon();
    ASSERT_TRUE(icon);
    EXPECT_EQ(decoded_tga(*icon), window.preview()->panel_icon());
    EXPECT_EQ(decoded_tga(*icon).pixel(15, 15), qRgb(120, 120, 77));

    // Changing the icon back to the default one leaves it out again.
    window.preview()->show_panel_icon(panel_icon::default_icon());
    EXPECT_FALSE(archived_icon());
}

TEST(ThemeExport, TheExportCommandAsksWhereWritesAndSaysHowItWent) {
    const struct {
        Language language;
        const char* title;
        const char* filter;
        const char* done;
        const char* exists;
        const char* unwritable;
    } cases[] = {
        {Language::English, "Export Theme", "Zip Archive|*.zip", "Theme Exported Successfully To:\r%1",
         "%1 Already Exists.\rDo You Want To Replace It?", "Unable To Write %1\rThe Theme Was Not Exported."},
        {Language::Spanish, "Exportar Tema", "Archivo Zip|*.zip", "El Tema Se Exporto Correctamente En:\r%1",
         "%1 Ya Existe.\rDesea Reemplazarlo?", "No Se Puede Escribir %1\rEl Tema No Fue Exportado."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(language_name(c.language));
        StartedEditor editor(c.language);
        ScriptedPlatform& platform = editor.platform;
        PreviewPane& preview = *editor.window->preview();
        QTemporaryDir dir;
        platform.messages.clear();

        // Cancelled: nothing is written or said.
        EXPECT_FALSE(export_theme(editor.session(), preview));
        ASSERT_EQ(platform.save_dialogs.size(), 1);
        EXPECT_EQ(platform.save_dialogs[0], (QStringList{c.title, c.filter, "scheme.zip"}));
        EXPECT_TRUE(platform.messages.isEmpty());
        EXPECT_TRUE(QDir(dir.path()).isEmpty());

        // A name without a suffix gets ".zip".
        const QString written = dir.filePath("my theme.zip");
        platform.save_dialog_answers.enqueue(dir.filePath("my theme"));
        EXPECT_TRUE(export_theme(editor.session(), preview));
        EXPECT_EQ(platform.message_texts(), QStringList{QString::fromUtf8(c.done).arg(QDir::toNativeSeparators(written))});
        EXPECT_TRUE(read_theme(platform, written).ok());

        // That name again: the player is asked before the file is replaced, and No keeps it.
        TempGame::write(written, "kept");
        platform.messages.clear();
        platform.save_dialog_answers.enqueue(dir.filePath("my theme"));
        EXPECT_FALSE(export_theme(editor.session(), preview));
        ASSERT_EQ(platform.messages.size(), 1);
        EXPECT_EQ(platform.messages[0].text, QString::fromUtf8(c.exists).arg(QDir::toNativeSeparators(written)));
        EXPECT_EQ(platform.messages[0].buttons, Platform::Buttons::YesNo);
        EXPECT_EQ(TempGame::read(written), "kept");

        // A place that cannot be written: the message names it and nothing is left there.
        const QString unwritable = dir.filePath("missing/theme.zip");
        platform.messages.clear();
        platform.save_dialog_answers.enqueue(unwritable);
        EXPECT_FALSE(export_theme(editor.session(), preview));
        EXPECT_EQ(platform.message_texts(), QStringList{QString::fromUtf8(c.unwritable).arg(QDir::toNativeSeparators(unwritable))});
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"my theme.zip"});
    }
}

TEST(ThemeExport, AWriteThatFailsPartWayLeavesTheOldFileAndNothingElse) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a file-size limit (setrlimit) has no Windows form; the Windows form of a failed write (a locked or read-only target) is tested instead";
#else
    StartedEditor editor(Language::English);
    const std::optional<QByteArray> archive = theme_archive(editor.session(), *editor.window->preview());
    ASSERT_TRUE(archive);
    ASSERT_GT(archive->size(), 4000);
    QTemporaryDir dir;
    const QString path = dir.filePath("theme.zip");
    TempGame::write(path, "old archive");

    // As on a full disk: every file this write makes may grow to 4000 bytes only.
    const int failed = run_in_child([&] {
        limit_file_size(4000);
        return write_theme_archive(path, *archive) ? 1 : 0;
    });
    EXPECT_EQ(failed, 0) << "the short write was reported as written";
    EXPECT_EQ(TempGame::read(path), "old archive");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"theme.zip"});

    EXPECT_TRUE(write_theme_archive(path, *archive));
    EXPECT_EQ(TempGame::read(path), *archive);
#endif
}
