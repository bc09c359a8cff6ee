// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"
#include "app/scheme_commands.h"
#include "editor/in_game_scene.h"
#include "editor/main_window.h"
#include "editor/menu_scene.h"
#include "editor/preview_pane.h"
#include "editor/theme_export.h"
#include "images/codec/tga_codec.h"
#include "images/panel_icon.h"
#include "platform/text_file.h"
#include "program_run.h"
#include "scheme/scheme_text.h"
#include "support/event_wait.h"
#include "support/scripted_platform.h"
#include "support/temp_game.h"
#include "support/zip_entries.h"
#include "themes/theme_reader.h"
#include "themes/zip_writer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds a square 24-bit TGA file `side` pixels wide, asking `colour` for each pixel by column and
// row; with side 256 that is 65536 calls.
QByteArray tga_file(int side, const std::function<QRgb(int, int)>& colour) {
    // Pixels are stored row by row, so pixel (x, y) sits at y * side + x; the product is taken in
    // size_t, not int.
    std::vector<std::uint32_t> pixels(std::size_t(side) * side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            pixels[std::size_t(y) * side + x] = colour(x, y);
    const auto bytes = tga::encode24(pixels.data(), side, side, side, false);
    // The encoded bytes are copied into a QByteArray, the type TempGame::write and the archive
    // entries take.
    return QByteArray(reinterpret_cast<const char*>(bytes->data()), qsizetype(bytes->size()));
}

// The panel icon lies under platform/resource in the game folder, not in the game's resource
// folder.
QString icon_path(const TempGame& game) {
    return game.game_folder() + QStringLiteral("/platform/resource/icon_steam.tga");
}

// `lines` with the first line starting with each key replaced by the line given for it.
QStringList changed(QStringList lines, const QList<std::pair<QString, QString>>& changes) {
    for (const auto& [key, line] : changes) {
        // QStringList::indexOf with a regular expression needs the whole line to match, so the
        // escaped key is followed by .* to take the rest of the line; the key's trailing space
        // keeps "ListBG" from matching a longer name that starts the same way.
        const qsizetype at = lines.indexOf(QRegularExpression(QRegularExpression::escape(key) + ".*"));
        // A key that is not found fails the test, but the remaining changes are still made.
        EXPECT_GE(at, 0) << key.toStdString();
        // Only the first matching line is replaced; later lines with the same key keep their
        // values.
        if (at >= 0)
            lines[at] = line;
    }
    return lines;
}

// The factory TrackerScheme.res with other colours, a see-through control background and a larger
// list font; the factory ClientScheme.res with other in-game colours.
QByteArray own_tracker() {
    // ControlBG gets alpha 120, which makes the control background see-through, and BaseText and
    // ListBG get colours unlike the factory ones.
    QStringList lines =
        changed(factory_tracker_lines(), {{"\"ControlBG\" ", "\"ControlBG\" \"90 20 40 120\""},
                                          {"\"BaseText\" ", "\"BaseText\" \"250 220 10 255\""},
                                          {"\"ListBG\" ", "\"ListBG\" \"10 80 160 200\""}});
    // The font is located by its block name line; the first "tall" line found from there on is the
    // one changed, so only the DefaultSmall font's height becomes 20.
    const qsizetype font = lines.indexOf("\"DefaultSmall\"");
    EXPECT_GE(font, 0);
    const qsizetype tall = lines.indexOf(QRegularExpression("\"tall\" .*"), font);
    lines[tall] = "\"tall\" \"20\"";
    return text_file_bytes(lines, TextEncoding::Latin1);
}

// Only ListBG and Menu/BgColor are changed; the rest of the file stays as the factory
// ClientScheme.res.
QByteArray own_client() {
    return text_file_bytes(
        changed(factory_client_lines(), {{"\"ListBG\" ", "\"ListBG\" \"200 30 30 90\""},
                                         {"\"Menu/BgColor\" ", "\"Menu/BgColor\" \"0 90 0 160\""}}),
        TextEncoding::Latin1);
}

// Gives `game` a menu background of twelve tiles in twelve colours, a panel icon of its own and
// scheme files that differ from the factory scheme.
void furnish(TempGame& game) {
    // Twelve 256-pixel tiles named 800_<row>_<column>_loading.tga, rows 1 to 3 and columns a to d:
    // i = 5 gives 800_2_b. A tile's red is 20 * i, so tile 11, 800_3_d at the bottom right, has
    // red 220, the value the render test reads at (790, 590).
    for (int i = 0; i < 12; ++i)
        TempGame::write(
            game.resource_folder() +
                QStringLiteral("/background/800_%1_%2_loading.tga").arg(i / 4 + 1).arg(QChar(u'a' + i % 4)),
            tga_file(256, [i](int x, int y) { return qRgb(20 * i, x, y); }));
    // The 16 by 16 icon's red rises by 16 per column, its green falls by 16 per row, and its blue
    // stays 90.
    TempGame::write(icon_path(game),
                    tga_file(16, [](int x, int y) { return qRgb(x * 16, 255 - y * 16, 90); }));
    // Both scheme files differ from the factory ones, so the tests can tell whether a file came
    // from the game or from the factory scheme.
    TempGame::write(game.resource_file("TrackerScheme.res"), own_tracker());
    TempGame::write(game.resource_file("ClientScheme.res"), own_client());
}

// Starts the editor on `game` as the program does, through its first activation.
std::unique_ptr<MainWindow> start_editor(TempGame& game, ScriptedPlatform& platform) {
    // The scripted platform reports the game's program folder as its own, the folder where
    // config.dat is looked for.
    platform.folder = game.program_folder();
    // config.dat's first line names the game by its hl path; its lines end in CR LF.
    TempGame::write(game.config_path(), game.hl_path().toUtf8() + "\r\n0\r\n");
    auto window = std::make_unique<MainWindow>(platform);
    bool finished = false;
    // The handler only flags that startup has finished; which Start it reports is not looked at.
    window->set_startup_finished_handler([&](SchemeSession::Start) { finished = true; });
    // start must answer Go at once, while the startup itself finishes later, during event
    // processing.
    EXPECT_EQ(window->start(), SchemeSession::Start::Go);
    window->show();
    // Events are processed until the handler has run, so the scheme is loaded before the caller
    // draws or saves.
    EXPECT_TRUE(process_events_until([&] { return finished; }));
    // The handler is cleared because it captures the local `finished`, which no longer exists once
    // this function returns.
    window->set_startup_finished_handler({});
    return window;
}

// What the editor's preview shows of the menu scene, or of the in-game scene with both mock-ups.
QImage editor_scene(MainWindow& window, const QString& scene) {
    QWidget* shown = nullptr;
    // The preview is switched first, so the scene grabbed below is the one it shows.
    if (scene == "menu") {
        window.preview()->show_menu_scene();
        shown = window.menu_scene();
    } else {
        window.preview()->show_in_game_scene({true, true});
        shown = window.in_game_scene();
    }
    // Converted to RGB32 so it compares pixel for pixel with the PNGs, which png() and the render
    // test convert the same way.
    return shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Runs a command line ("export ..." or "render ...") in this process on `platform`.
CommandOutcome run(Platform& platform, QStringList arguments) {
    arguments.prepend("paletrix");
    const CommandLine line = read_command_line(arguments);
    // Only export and render go on to run_scheme_command; for any other result the parse message
    // is printed with the failure.
    EXPECT_TRUE(line.action == CommandLine::Action::Export || line.action == CommandLine::Action::Render)
        << line.text.toStdString();
    // The outcome carries the exit code and the messages the command would print, so they can be
    // compared here.
    return run_scheme_command(line, platform);
}

// Every file under `folder` with its contents.
QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    // Hidden files are included and subfolders are walked, so a dot file added anywhere under the
    // folder shows up as well.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Keyed by full path, so two snapshots of one folder are equal only if no file was added,
        // removed or changed.
        files.insert(path, TempGame::read(path));
    }
    return files;
}

QImage png(const QByteArray& bytes) {
    // Decoded as PNG only and turned into RGB32, to be compared with editor_scene's grabs.
    return QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(RenderCommand, DrawsBothScenesExactlyAsTheEditorShowsThem) {
    TempGame game;
    furnish(game);
    QTemporaryDir out;
    ScriptedPlatform platform;
    // Both scenes are rendered by the command before any editor exists, so the images come from
    // the command alone.
    for (const char* scene : {"menu", "ingame"}) {
        const CommandOutcome outcome =
            run(platform, {"render", "--game", game.game_folder(), "--scene", scene, "-o",
                           out.filePath(QString::fromLatin1(scene) + ".png")});
        EXPECT_EQ(outcome.exit_code, kExitSuccess) << scene;
        // A render that succeeds prints nothing, not even a warning.
        EXPECT_EQ(outcome.messages, "") << scene;
    }
    // The command leaves no messages on the platform either.
    EXPECT_TRUE(platform.messages.isEmpty());

    ScriptedPlatform editor_platform;
    // The editor is then started on the same game to draw the scenes it would show for it.
    const auto window = start_editor(game, editor_platform);
    EXPECT_TRUE(editor_platform.messages.isEmpty())
        << editor_platform.message_texts().join('|').toStdString();
    for (const char* scene : {"menu", "ingame"}) {
        const QImage rendered =
            QImage(out.filePath(QString::fromLatin1(scene) + ".png")).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(rendered.size(), QSize(800, 600)) << scene;
        // The comparison is exact: every pixel of the render must equal the editor's grab.
        EXPECT_TRUE(rendered == editor_scene(*window, QString::fromLatin1(scene))) << scene;
    }
    // The background and the icon are the game's: the last tile's red fills the bottom-right
    // corner, and the panel carries the game's icon.
    EXPECT_EQ(qRed(QImage(out.filePath("menu.png")).pixel(790, 590)), 220);
    // The panel icon differs from the default one only when the game's icon_steam.tga was loaded.
    EXPECT_NE(window->preview()->panel_icon(), panel_icon::default_icon());
}

TEST(ExportCommand, ArchivesWhatSaveWritesWithTheIconAndBothScenes) {
    TempGame game;
    furnish(game);
    QTemporaryDir out;
    ScriptedPlatform platform;
    const QString archive_path = out.filePath("theme.zip");
    const CommandOutcome outcome =
        run(platform, {"export", "--game", game.game_folder(), "-o", archive_path});
    ASSERT_EQ(outcome.exit_code, kExitSuccess) << outcome.messages.toStdString();

    ScriptedPlatform editor_platform;
    const auto window = start_editor(game, editor_platform);
    // Save is run after the export, so the game's files then hold what Save writes, and the
    // archive must match those bytes.
    ASSERT_TRUE(window->session().save_scheme());
    const QMap<QString, QByteArray> entries = zip_entries(TempGame::read(archive_path));
    // A QMap's keys come sorted, so the five names are listed in alphabetical order, not in their
    // order in the archive.
    EXPECT_EQ(entries.keys(), (QStringList{"preview-ingame.png", "preview.png", "resource/ClientScheme.res",
                                           "resource/TrackerScheme.res", "resource/icon_steam.tga"}));
    // The theme reader finds the files the editor's Save writes, byte for byte.
    const ThemeContents theme = read_theme(platform, archive_path);
    ASSERT_TRUE(theme.ok());
    EXPECT_EQ(theme.tracker->bytes, TempGame::read(game.resource_file("TrackerScheme.res")));
    EXPECT_EQ(theme.client->bytes, TempGame::read(game.resource_file("ClientScheme.res")));
    // The archived icon is decoded back to pixels, to compare it with the icon the editor shows in
    // its panel.
    const auto icon =
        tga::decode(std::span(reinterpret_cast<const std::uint8_t*>(theme.panel_icon->bytes.constData()),
                              std::size_t(theme.panel_icon->bytes.size())));
    ASSERT_TRUE(icon);
    // This QImage uses the decoded pixels in place; convertToFormat below makes the copy that is
    // compared.
    const QImage icon_image(reinterpret_cast<const uchar*>(icon->pixels.data()), icon->width, icon->height,
                            QImage::Format_RGB32);
    EXPECT_EQ(icon_image.convertToFormat(QImage::Format_RGB32), window->preview()->panel_icon());
    // Both preview images must equal the editor's grabs of the same scenes exactly.
    EXPECT_TRUE(png(entries["preview.png"]) == editor_scene(*window, "menu"));
    EXPECT_TRUE(png(entries["preview-ingame.png"]) == editor_scene(*window, "ingame"));
}

TEST(SchemeCommands, TakeEachFileFromTheThemeThenTheGameThenTheFactoryScheme) {
    TempGame game;
    furnish(game);
    TempGame fresh; // a game whose scheme files the editor writes from the factory scheme
    TempGame bare;  // the same, left to the command
    QTemporaryDir dir;
    // tracker-only.zip holds a factory TrackerScheme.res under a subfolder x/ and no
    // ClientScheme.res, so the Client file has to come from another source.
    TempGame::write(dir.filePath("tracker-only.zip"),
                    *zip_archive({{"x/TrackerScheme.res", factory_tracker_lines().join("\r\n").toLatin1()}}));
    // A lone TrackerScheme.res with the same changes as the furnished game, for the case with no
    // game at all.
    TempGame::write(dir.filePath("TrackerScheme.res"), own_tracker());

    // What the editor's Save writes for the game's own files and for the factory scheme.
    ScriptedPlatform editor_platform;
    const auto window = start_editor(game, editor_platform);
    // After Save, the furnished game's files hold the bytes expected whenever the game, or its own
    // scheme, is the source.
    ASSERT_TRUE(window->session().save_scheme());
    const QByteArray game_tracker = TempGame::read(game.resource_file("TrackerScheme.res"));
    const QByteArray game_client = TempGame::read(game.resource_file("ClientScheme.res"));
    ScriptedPlatform fresh_platform;
    // fresh has a background layout but no scheme files, so its Save writes the factory scheme;
    // those bytes are the expected factory output.
    TempGame::write(fresh.resource_file("backgroundlayout.txt"), "resolution 800 600\r\n");
    const auto fresh_window = start_editor(fresh, fresh_platform);
    ASSERT_TRUE(fresh_window->session().save_scheme());
    const QByteArray factory_tracker = TempGame::read(fresh.resource_file("TrackerScheme.res"));
    const QByteArray factory_client = TempGame::read(fresh.resource_file("ClientScheme.res"));
    // The cases below can only tell the sources apart if the game's files differ from the factory
    // ones.
    ASSERT_NE(game_tracker, factory_tracker);
    ASSERT_NE(game_client, factory_client);

    // Each case gives the options and the Tracker and Client bytes expected: a file from the
    // scheme comes first, then the game's file, then the factory scheme. The expected bytes are
    // Save's output, so the command must write each file as Save does.
    const struct {
        const char* what;
        QStringList options;
        QByteArray tracker, client;
    } cases[] = {
        {"a theme's Tracker file beside the game's Client file",
         {"--game", game.game_folder(), "--scheme", dir.filePath("tracker-only.zip")},
         factory_tracker,
         game_client},
        {"one Tracker file and no game",
         {"--scheme", dir.filePath("TrackerScheme.res")},
         game_tracker,
         factory_client},
        {"a game without scheme files", {"--game", bare.game_folder()}, factory_tracker, factory_client},
    };
    for (const auto& c : cases) {
        ScriptedPlatform platform;
        platform.folder = dir.path(); // no config.dat: no configured game
        const QString archive = dir.filePath("out.zip");
        // The case's options come after -o in the command line.
        const CommandOutcome outcome = run(platform, QStringList{"export", "-o", archive} + c.options);
        ASSERT_EQ(outcome.exit_code, kExitSuccess) << c.what << ": " << outcome.messages.toStdString();
        // The archive written by the command is read back through the same platform.
        const ThemeContents theme = read_theme(platform, archive);
        ASSERT_TRUE(theme.ok()) << c.what;
        EXPECT_EQ(theme.tracker->bytes, c.tracker) << c.what;
        EXPECT_EQ(theme.client->bytes, c.client) << c.what;
    }
}

TEST(SchemeCommands, RefuseWhatCannotBeUsedWithAMessageAndExitCodeOne) {
    TempGame game;
    furnish(game);
    QTemporaryDir dir;
    // A colour whose green is out of range: Load would put the factory scheme in its place.
    QStringList damaged_lines =
        changed(factory_tracker_lines(), {{"\"BaseText\" ", "\"BaseText\" \"216 99999 211 255\""}});
    TempGame::write(dir.filePath("damaged/TrackerScheme.res"),
                    text_file_bytes(damaged_lines, TextEncoding::Latin1));
    // damaged.zip is a real archive whose ClientScheme.res holds HTML instead of a scheme.
    TempGame::write(dir.filePath("damaged.zip"),
                    *zip_archive({{"resource/ClientScheme.res", "<html>\r\n<body>\r\n"}}));
    // fake.zip carries a .zip name but no zip contents.
    TempGame::write(dir.filePath("fake.zip"), "this is no zip archive");
    // A zero-byte ClientScheme.res, which is reported as a read error.
    TempGame::write(dir.filePath("empty/ClientScheme.res"), "");
    // An empty folder, so it has no cstrike/resource inside.
    QDir().mkpath(dir.filePath("not-a-game"));
    const QString out = dir.filePath("out.png");

    // Each message is compared whole, newline included; a file found inside an archive or a folder
    // adds its inner path in parentheses, while a lone file named directly does not.
    const struct {
        const char* what;
        QStringList options;
        QString message;
    } cases[] = {
        {"a damaged colour",
         {"--scheme", dir.filePath("damaged/TrackerScheme.res")},
         QStringLiteral("paletrix: cannot use TrackerScheme.res from '%1': Unknown Processing Error On File "
                        "TrackerScheme.res\n")
             .arg(dir.filePath("damaged/TrackerScheme.res"))},
        {"a Client file that is not a scheme",
         {"--game", game.game_folder(), "--scheme", dir.filePath("damaged.zip")},
         QStringLiteral(
             "paletrix: cannot use ClientScheme.res from '%1' (resource/ClientScheme.res): Not A Valid "
             "ClientScheme.res File Or File Damaged.\n")
             .arg(dir.filePath("damaged.zip"))},
        {"an empty file in a folder",
         {"--scheme", dir.filePath("empty")},
         QStringLiteral(
             "paletrix: cannot use ClientScheme.res from '%1' (ClientScheme.res): (I/O Error) Unable To "
             "Read ClientScheme.res File.\n")
             .arg(dir.filePath("empty"))},
        {"a file named .zip that is none",
         {"--scheme", dir.filePath("fake.zip")},
         QStringLiteral(
             "paletrix: cannot use '%1': The File Is Not A Zip Archive, A Folder Or A Scheme File.\n")
             .arg(dir.filePath("fake.zip"))},
        {"a scheme that is not there",
         {"--scheme", dir.filePath("missing.zip")},
         QStringLiteral("paletrix: cannot use '%1': Unable To Read \"%1\".\n")
             .arg(dir.filePath("missing.zip"))},
        {"no game and no scheme",
         {},
         "paletrix: no game found: config.dat names none; give the game's folder with --game <dir>, or a "
         "scheme "
         "with --scheme <path>.\n"},
        {"a game folder that is not there",
         {"--game", dir.filePath("nowhere")},
         QStringLiteral("paletrix: --game: '%1' is not a folder.\n").arg(dir.filePath("nowhere"))},
        {"a folder without cstrike/resource",
         {"--game", dir.filePath("not-a-game")},
         QStringLiteral("paletrix: --game: '%1' is not a game folder: it has no cstrike/resource folder.\n")
             .arg(dir.filePath("not-a-game"))},
    };
    // Both commands run every case and must refuse it before writing: `out` is never created, even
    // by export, whose output here ends in .png.
    for (const char* command : {"render", "export"}) {
        for (const auto& c : cases) {
            ScriptedPlatform platform;
            platform.folder = dir.path(); // no config.dat
            const CommandOutcome outcome = run(platform, QStringList{command, "-o", out} + c.options);
            EXPECT_EQ(outcome.exit_code, kExitFailure) << command << ": " << c.what;
            EXPECT_EQ(outcome.messages.toStdString(), c.message.toStdString()) << command << ": " << c.what;
            EXPECT_FALSE(QFile::exists(out)) << command << ": " << c.what;
            // Refusals are reported only through the outcome's messages, never on the platform.
            EXPECT_TRUE(platform.messages.isEmpty()) << command << ": " << c.what;
        }
    }

    // An output that cannot be written leaves nothing behind.
    ScriptedPlatform platform;
    // A path whose folder does not exist and the path of an existing folder both count as outputs
    // that cannot be written.
    for (const QString& unwritable : {dir.filePath("no-such-folder/out.png"), dir.filePath("not-a-game")}) {
        const CommandOutcome outcome =
            run(platform, {"render", "--game", game.game_folder(), "-o", unwritable});
        EXPECT_EQ(outcome.exit_code, kExitFailure);
        EXPECT_EQ(outcome.messages.toStdString(),
                  QStringLiteral("paletrix: cannot write '%1'.\n").arg(unwritable).toStdString());
    }
    // Trying to render onto the folder's path put no file inside that folder.
    EXPECT_TRUE(QDir(dir.filePath("not-a-game")).isEmpty());
}

namespace {

// The platform double, also recording every file read.
class ReadRecordingPlatform : public ScriptedPlatform {
public:
    // Every path passed to read_bytes, in call order, repeats included.
    QStringList reads;
    std::optional<QByteArray> read_bytes(const QString& path, qint64 max_bytes) override {
        reads << path;
        // The read itself is still done by the base double, so the result is unchanged.
        return ScriptedPlatform::read_bytes(path, max_bytes);
    }
};

QRgb background_pixel(const QString& png_path) {
    return QImage(png_path).pixel(790, 590); // bottom-right corner: no control covers it
}

} // namespace

TEST(SchemeCommands, TheGameIsTheNamedFolderOrTheConfiguredOneAndIsOnlyRead) {
    // Two games whose backgrounds differ; config.dat names the second.
    TempGame named, configured;
    for (TempGame* game : {&named, &configured}) {
        // The named game's tiles are grey 200 and the configured game's grey 40, so the background
        // pixel tells which game was drawn.
        const int tone = game == &named ? 200 : 40;
        for (int i = 0; i < 12; ++i)
            TempGame::write(game->resource_folder() + QStringLiteral("/background/800_%1_%2_loading.tga")
                                                          .arg(i / 4 + 1)
                                                          .arg(QChar(u'a' + i % 4)),
                            tga_file(256, [tone](int, int) { return qRgb(tone, tone, tone); }));
    }
    QTemporaryDir dir;
    ReadRecordingPlatform platform;
    platform.folder = configured.program_folder();
    const QString config = configured.config_path();
    // config.dat names the configured game by its hl path.
    TempGame::write(config, configured.hl_path().toUtf8() + "\r\n1\r\n");
    // The hl file must exist for the configured game to count; removing it later makes that game
    // gone.
    TempGame::write(configured.hl_path(), "game");
    // Snapshots taken before any command runs, to prove afterwards that nothing was written into
    // either game.
    const auto named_files = snapshot(named.root());
    const auto configured_files = snapshot(configured.root());

    const QString png_path = dir.filePath("menu.png");
    const QString zip_path = dir.filePath("theme.zip");
    // With --game, the named game is drawn even though config.dat names the other one.
    CommandOutcome outcome = run(platform, {"render", "--game", named.game_folder(), "-o", png_path});
    ASSERT_EQ(outcome.exit_code, kExitSuccess) << outcome.messages.toStdString();
    EXPECT_EQ(background_pixel(png_path), qRgb(200, 200, 200));
    outcome = run(platform, {"export", "--game", named.game_folder(), "-o", zip_path});
    ASSERT_EQ(outcome.exit_code, kExitSuccess) << outcome.messages.toStdString();
    // config.dat is not even read when --game is given, by render or by export.
    EXPECT_FALSE(platform.reads.contains(config));
    // The game has no icon: the editor's default one is shown but neither written nor archived.
    EXPECT_FALSE(zip_entries(TempGame::read(zip_path)).contains("resource/icon_steam.tga"));

    // Without --game, the game config.dat names is drawn, which takes reading config.dat.
    outcome = run(platform, {"render", "-o", png_path});
    ASSERT_EQ(outcome.exit_code, kExitSuccess) << outcome.messages.toStdString();
    EXPECT_EQ(background_pixel(png_path), qRgb(40, 40, 40));
    EXPECT_TRUE(platform.reads.contains(config));

    // Neither game nor config.dat changed, and nothing was added to them.
    EXPECT_EQ(snapshot(named.root()), named_files);
    EXPECT_EQ(snapshot(configured.root()), configured_files);
    EXPECT_TRUE(platform.messages.isEmpty());

    // A configured game that is gone is no game: a scheme alone is drawn on black, with a warning.
    QFile::remove(configured.hl_path());
    TempGame::write(dir.filePath("TrackerScheme.res"), own_tracker());
    // Only a scheme is given, so the missing game leads to a warning instead of a refusal, and the
    // background is black.
    outcome = run(platform, {"render", "--scheme", dir.filePath("TrackerScheme.res"), "-o", png_path});
    EXPECT_EQ(outcome.exit_code, kExitSuccess);
    EXPECT_EQ(outcome.messages,
              QStringLiteral("paletrix: warning: the game config.dat names (%1) is not there; "
                             "going on without a game.\n")
                  .arg(configured.hl_path()));
    EXPECT_EQ(background_pixel(png_path), qRgb(0, 0, 0));
}

TEST(ProgramSchemeCommands, ExportAndRenderRunWithoutADisplayAndExitWithTheirCodes) {
    TempGame game;
    furnish(game);
    QTemporaryDir dir;
    const QString png_path = dir.filePath("ingame.png");
    const QString zip_path = dir.filePath("theme.zip");

    // The built program runs without a display; rendering the in-game scene still succeeds.
    ProgramRun run =
        run_program({"render", "--game", game.game_folder(), "--scene", "ingame", "-o", png_path});
    // Success is exit code 0 with nothing on standard output.
    EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(QImage(png_path).size(), QSize(800, 600));

    run = run_program({"export", "--game", game.game_folder(), "-o", zip_path});
    EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
    ScriptedPlatform platform;
    const ThemeContents theme = read_theme(platform, zip_path);
    EXPECT_TRUE(theme.ok());
    // The archive carries the game's icon, which furnish wrote.
    EXPECT_TRUE(theme.panel_icon.has_value());

    // A scheme that is not there is a refusal with exit code 1, unlike the command-line error
    // below, which exits 2.
    run = run_program(
        {"export", "--game", game.game_folder(), "--scheme", dir.filePath("none.zip"), "-o", zip_path});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_TRUE(run.err.startsWith("paletrix: cannot use '")) << run.err.toStdString();

    run = run_program({"render", "--game", game.game_folder(), "-o", dir.filePath("missing/out.png")});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(
        run.err.toStdString(),
        QStringLiteral("paletrix: cannot write '%1'.\n").arg(dir.filePath("missing/out.png")).toStdString());

    // Without -o the line itself is wrong, so the exit code is 2 and the message comes from the
    // command-line check.
    run = run_program({"render", "--game", game.game_folder()});
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_TRUE(run.err.startsWith("paletrix: render needs the file to write")) << run.err.toStdString();
}

// A copy of the program without its modules beside it still starts, and says what is missing
// when a theme archive is asked for.
TEST(ProgramSchemeCommands, WithoutTheZipModuleAThemeArchiveIsRefusedWithItsReason) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a copy of paletrix.exe away from its folder lacks Qt's DLLs as well";
#endif
    TempGame game;
    furnish(game);
    QTemporaryDir dir;
    const QString lone_program = dir.filePath("paletrix");
    // The copy sits alone in a temporary folder, so the modules beside the built program cannot be
    // found from it.
    ASSERT_TRUE(QFile::copy(QStringLiteral(PALETRIX_PROGRAM), lone_program));
    const QString theme = dir.filePath("theme.zip");
    // zip_archive runs in the test process, where the zip module is loaded, so the theme archive
    // can still be built.
    TempGame::write(theme,
                    *zip_archive({{"TrackerScheme.res", factory_tracker_lines().join("\r\n").toLatin1()}}));

    ProgramRun run =
        run_program({"render", "--scheme", theme, "-o", dir.filePath("menu.png")}, 60000, lone_program);
    // Reading a zip theme needs the module, and the message names the missing module as the
    // reason.
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_TRUE(
        run.err.contains("Zip Archives Cannot Be Read: \"paletrix_zip_module\" Is Missing Or Damaged."))
        << run.err.toStdString();

    // Export also needs the module to build its archive; without it export fails and writes no
    // output file.
    run = run_program({"export", "--game", game.game_folder(), "-o", dir.filePath("out.zip")}, 60000,
                      lone_program);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_TRUE(run.err.contains("cannot build the theme archive.")) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("out.zip")));
}
