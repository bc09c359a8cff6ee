// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/background_progress.h"
#include "images/background_composer.h"
#include "images/background_layout.h"
#include "images/codec/tga_codec.h"
#include "platform/dialog_convention.h"
#include "platform/game_paths.h"

#include "images/tga_file_builder.h"
#include "support/language_name.h"
#include "support/recording_view.h"
#include "support/scripted_platform.h"
#include "support/temp_game.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// A w x h tile of one colour as the program's TGA writer stores it.
QByteArray solid_tga(int w, int h, QRgb colour) {
    const std::vector<std::uint32_t> pixels(std::size_t(w) * h, colour);
    const auto bytes = tga::encode24(pixels.data(), w, h, w, false);
    return QByteArray(reinterpret_cast<const char*>(bytes->data()), qsizetype(bytes->size()));
}

QByteArray lines(const QStringList& text) {
    return (text.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

class BackgroundTest : public ::testing::Test {
protected:
    void SetUp() override {
        view.session = &session;
        session.settings().game_executable = game.hl_path();
    }

    QString cstrike(const QString& relative) const {
        return game.game_folder() + QStringLiteral("/cstrike/") + relative;
    }
    void tile(const QString& relative, int w, int h, QRgb colour) {
        TempGame::write(cstrike(relative), solid_tga(w, h, colour));
    }
    void layout(const QStringList& text) {
        TempGame::write(game.resource_file(QStringLiteral("backgroundlayout.txt")), lines(text));
    }
    BackgroundComposer composer() { return BackgroundComposer(platform, game_folder(game.hl_path())); }

    // Runs the progress window as start-up does and returns what reached the preview.
    QImage run_progress_window() {
        QWidget main;
        BackgroundProgressWindow window(session);
        open_dialog(main, window, DialogFrame::Borderless);
        EXPECT_FALSE(main.isEnabled());
        QImage background;
        window.compose_background(main, [&](const QImage& image) {
            EXPECT_TRUE(main.isEnabled()); // enabled before the result is painted
            background = image;
        });
        EXPECT_TRUE(main.isEnabled());
        EXPECT_FALSE(window.isVisible());
        progress_max = window.progress_bar()->maximum();
        progress_value = window.progress_bar()->value();
        return background;
    }

    TempGame game;
    ScriptedPlatform platform;
    RecordingView view;
    SchemeSession session{platform, view};
    int progress_max = -1;
    int progress_value = -1;
};

const QRgb kTileColours[12] = {0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0, 0xFFC01020, 0xFF20C010,
                               0xFF1020C0, 0xFFC0C010, 0xFF10C0C0, 0xFFC010C0, 0xFF806040, 0xFF408060};

} // namespace

TEST_F(BackgroundTest, WithoutALayoutFileTheTwelveFactoryTilesFillThePreview) {
    for (int i = 0; i < 12; ++i)
        tile(QStringLiteral("resource/background/800_%1_%2_loading.tga")
                 .arg(i / 4 + 1)
                 .arg(QChar(u'a' + i % 4)),
             256, 256, kTileColours[i]);
    const QImage preview = run_progress_window();
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_EQ(progress_max, 100); // the bar keeps its range with the factory layout
    EXPECT_EQ(progress_value, 12);
    ASSERT_EQ(preview.size(), QSize(800, 600));
    // 1024x768 scaled by 0.78125: each 256-pixel tile covers 200x200 preview pixels.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(preview.pixel(i % 4 * 200 + 100, i / 4 * 200 + 100), kTileColours[i]) << i;
    EXPECT_TRUE(QFileInfo(cstrike(QStringLiteral("resource/background"))).isDir());
}

TEST_F(BackgroundTest, TwoTilesSideBySideMakeA512x256CanvasStretchedTo800x600) {
    tile(QStringLiteral("resource/background/l.tga"), 256, 256, 0xFFFF0000);
    tile(QStringLiteral("resource/background/r.tga"), 256, 256, 0xFF0000FF);
    layout({QStringLiteral("resolution 512 256"), QStringLiteral("resource/background/l.tga scaled 0   0"),
            QStringLiteral("resource\\background\\r.tga scaled 256   0")});
    BackgroundComposer c = composer();
    const BackgroundComposer::Layout read = c.read_layout();
    ASSERT_EQ(read.source, BackgroundComposer::Layout::Source::File);
    int painted = 0;
    EXPECT_EQ(c.compose(read.lines, [&] { ++painted; }).kind, BackgroundComposer::Outcome::Kind::Composed);
    EXPECT_EQ(painted, 2);
    EXPECT_EQ(c.canvas_size(), QSize(512, 256));
    const QImage preview = c.preview();
    ASSERT_EQ(preview.size(), QSize(800, 600));
    EXPECT_EQ(preview.pixel(10, 10), 0xFFFF0000);
    EXPECT_EQ(preview.pixel(390, 590), 0xFFFF0000);
    EXPECT_EQ(preview.pixel(410, 10), 0xFF0000FF);
    EXPECT_EQ(preview.pixel(799, 599), 0xFF0000FF);
}

TEST_F(BackgroundTest, CanvasOnlyGrowsAndLaterTilesCoverEarlierOnes) {
    tile(QStringLiteral("big.tga"), 100, 80, 0xFF00FF00);
    tile(QStringLiteral("small.tga"), 10, 10, 0xFFFFFFFF);
    BackgroundComposer c = composer();
    // A 3-line layout needs no resolution line; its first line is never read as a tile.
    ASSERT_EQ(c.compose({QStringLiteral("small.tga scaled 500 500"), QStringLiteral("big.tga scaled 20   5"),
                         QStringLiteral("small.tga scaled 0   0")})
                  .kind,
              BackgroundComposer::Outcome::Kind::Composed);
    EXPECT_EQ(c.canvas_size(), QSize(120, 85));
    const QImage canvas = c.canvas();
    EXPECT_EQ(canvas.pixel(0, 0), 0xFFFFFFFF);
    EXPECT_EQ(canvas.pixel(15, 50), 0xFF000000); // never covered: black
    EXPECT_EQ(canvas.pixel(119, 84), 0xFF00FF00);

    BackgroundComposer empty = composer();
    ASSERT_EQ(empty.compose({QStringLiteral("resolution 800 600")}).kind,
              BackgroundComposer::Outcome::Kind::Composed);
    EXPECT_EQ(empty.canvas_size(), QSize(31, 31));
    EXPECT_EQ(empty.preview().pixel(400, 300), 0xFF000000);
}

// The canvas grows a side at a time and by small steps as well as large ones: whatever the order,
// it holds each tile where it was painted and black where none was. Its store is sized ahead from
// the first tile; that guess is too large when the first tile is the widest and too small when
// it is the narrowest, and neither shows in the canvas.
TEST_F(BackgroundTest, TilesGrowingTheCanvasInEveryOrderKeepWhatWasPainted) {
    const struct {
        const char* file;
        int w, h;
        QRgb colour;
    } tiles[] = {{"a.tga", 40, 30, 0xFFFF0000}, {"b.tga", 3, 50, 0xFF00FF00}, {"c.tga", 70, 2, 0xFF0000FF}};
    for (const auto& t : tiles)
        tile(QString::fromLatin1(t.file), t.w, t.h, t.colour);
    struct Placement {
        int tile, x, y;
    };
    const std::vector<Placement> orders[] = {{{0, 0, 0},
                                              {1, 41, 0},
                                              {1, 45, 3},
                                              {2, 0, 51},
                                              {0, 200, 7},
                                              {1, 243, 40},
                                              {2, 180, 95},
                                              {0, 10, 300},
                                              {1, 300, 300},
                                              {2, 260, 351},
                                              {0, 5, 5}},
                                             {{1, 0, 0}, {0, 290, 20}, {2, 0, 400}, {1, 100, 100}}};
    for (const auto& placements : orders) {
        QStringList lines{QStringLiteral("resolution")};
        QImage expected(QSize(31, 31), QImage::Format_RGB32); // the canvas starts 31x31
        expected.fill(Qt::black);
        for (const auto& p : placements) {
            const auto& t = tiles[p.tile];
            lines << QStringLiteral("%1 scaled %2   %3").arg(QString::fromLatin1(t.file)).arg(p.x).arg(p.y);
            const QSize grown = expected.size().expandedTo(QSize(p.x + t.w, p.y + t.h));
            QImage larger(grown, QImage::Format_RGB32);
            larger.fill(Qt::black);
            QPainter painter(&larger);
            painter.drawImage(0, 0, expected);
            painter.fillRect(QRect(p.x, p.y, t.w, t.h), QColor::fromRgb(t.colour));
            painter.end();
            expected = larger;
        }
        BackgroundComposer c = composer();
        ASSERT_EQ(c.compose(lines).kind, BackgroundComposer::Outcome::Kind::Composed);
        ASSERT_EQ(c.canvas_size(), expected.size());
        EXPECT_EQ(c.canvas(), expected);
    }
}

TEST_F(BackgroundTest, ATileThatCannotBeDecodedRepaintsTheLastDecodedTileAtItsPlace) {
    tile(QStringLiteral("red.tga"), 10, 10, 0xFFFF0000);
    TempGame::write(cstrike(QStringLiteral("15.tga")),
                    QByteArray(reinterpret_cast<const char*>(
                                   TgaBytes({.depth = 15, .width = 40, .height = 2}).bytes.data()),
                               18));
    // Undecoded as the first tile it paints nothing; after a decoded one it paints that one,
    // while the canvas grows by the size its own header states.
    BackgroundComposer c = composer();
    ASSERT_EQ(c.compose({QStringLiteral("resolution"), QStringLiteral("15.tga scaled 0   0"),
                         QStringLiteral("red.tga scaled 0   40"), QStringLiteral("15.tga scaled 50   0")})
                  .kind,
              BackgroundComposer::Outcome::Kind::Composed);
    EXPECT_EQ(c.canvas_size(), QSize(90, 50));
    const QImage canvas = c.canvas();
    EXPECT_EQ(canvas.pixel(5, 5), 0xFF000000);
    EXPECT_EQ(canvas.pixel(5, 45), 0xFFFF0000);
    EXPECT_EQ(canvas.pixel(50, 0), 0xFFFF0000);
    EXPECT_EQ(canvas.pixel(59, 9), 0xFFFF0000);
    EXPECT_EQ(canvas.pixel(60, 5), 0xFF000000);
    EXPECT_EQ(canvas.pixel(55, 10), 0xFF000000);
}

TEST_F(BackgroundTest, LineErrorsNameTheKeptLineInBothLanguages) {
    tile(QStringLiteral("t.tga"), 4, 4, 0xFF123456);
    const QString good = QStringLiteral("t.tga scaled 0   0");
    const struct {
        QStringList file;
        int line;
    } cases[] = {
        // 7 or more lines whose first kept line lacks "resolution": line 0, no tile read.
        {{good, good, good, good, good, good, good}, 0},
        // Dropped comment and blank lines do not count; an indented comment is kept and fails.
        {{QStringLiteral("// header comment"), QStringLiteral("resolution 800 600"), QString(), good,
          QStringLiteral("   // not dropped")},
         2},
        {{QStringLiteral("resolution"), good, QStringLiteral("t.tga scaled 0 0")}, 2},
        {{QStringLiteral("resolution"), QStringLiteral("t.tga scaled 2001   0")}, 1},
        {{QStringLiteral("resolution"), QStringLiteral("t.tga scaled -1   0")}, 1},
    };
    for (const auto& c : cases) {
        layout(c.file);
        platform.messages.clear();
        const QImage preview = run_progress_window();
        ASSERT_EQ(platform.message_texts(),
                  QStringList{
                      QStringLiteral("Error Reading BackgroundLayout.txt in line (%1). File Damaged/Corrupt.")
                          .arg(c.line)})
            << c.file.join(u'|').toStdString();
        EXPECT_EQ(preview.size(), QSize(800, 600));
        EXPECT_EQ(preview.pixel(0, 0), 0xFF000000);
    }
    session.settings().language = Language::Spanish;
    platform.messages.clear();
    run_progress_window();
    EXPECT_EQ(platform.message_texts(),
              QStringList{QStringLiteral("Error Leyendo Archivo BackgroundLayout.txt En Linea (1). Archivo "
                                         "Corrupto/Dañado.")});
}

TEST_F(BackgroundTest, MissingTileNamesItsFullPathAndStopsComposing) {
    tile(QStringLiteral("resource/background/800_1_a_loading.tga"), 256, 256, 0xFFFF0000);
    const QImage preview = run_progress_window(); // factory layout, only the first tile exists
    // Named as this system spells paths.
    const QString path = QDir::toNativeSeparators(
        game.game_folder() + QStringLiteral("/cstrike/resource/background/800_1_b_loading.tga"));
    EXPECT_EQ(platform.message_texts(),
              QStringList{QStringLiteral("The File/Path \"%1\" Doesn't exists.").arg(path)});
    EXPECT_EQ(preview.pixel(10, 10), 0xFF000000); // the preview stays black
    EXPECT_EQ(progress_value, 1);

    session.settings().language = Language::Spanish;
    platform.messages.clear();
    run_progress_window();
    EXPECT_EQ(platform.message_texts(),
              QStringList{QStringLiteral("El Archivo/Carpeta \"%1\" No Existe.").arg(path)});

    // The file is checked before the fields after its name: a missing file wins.
    layout({QStringLiteral("resolution"), QStringLiteral("nothing.tga scaled 9999 0")});
    platform.messages.clear();
    run_progress_window();
    EXPECT_EQ(platform.message_texts(),
              QStringList{QStringLiteral("El Archivo/Carpeta \"%1\" No Existe.")
                              .arg(QDir::toNativeSeparators(cstrike(QStringLiteral("nothing.tga"))))});
}

TEST_F(BackgroundTest, ProgressRunsOverTheKeptLinesOfALayoutFile) {
    tile(QStringLiteral("t.tga"), 8, 8, 0xFF00FF00);
    layout({QStringLiteral("resolution 800 600"), QStringLiteral("// comment"),
            QStringLiteral("t.tga scaled 0   0"), QStringLiteral("t.tga scaled 8   0"),
            QStringLiteral("t.tga scaled 16   0")});
    run_progress_window();
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_EQ(progress_max, 3);
    EXPECT_EQ(progress_value, 3);

    // Without tile lines the bar stays empty (never a busy indicator) and the preview black.
    for (const QStringList& file : {QStringList{QStringLiteral("resolution 800 600")}, QStringList{}}) {
        layout(file);
        const QImage preview = run_progress_window();
        EXPECT_TRUE(platform.messages.isEmpty());
        EXPECT_EQ(progress_max, 1);
        EXPECT_EQ(progress_value, 0);
        EXPECT_EQ(preview.pixel(400, 300), 0xFF000000);
    }
}

// Tiles are composed while the windows paint. Tiles finished during a long paint move the bar in
// one step, and the bar ends at the number of tiles painted.
TEST_F(BackgroundTest, TilesComposedWhileTheWindowsPaintMoveTheBarTogether) {
    tile(QStringLiteral("t.tga"), 8, 8, 0xFF00FF00);
    QStringList text{QStringLiteral("resolution 800 600")};
    for (int i = 0; i < 6; ++i)
        text << QStringLiteral("t.tga scaled %1   0").arg(i * 8);
    layout(text);
    int pumps = 0;
    platform.on_pump = [&] {
        if (pumps++ == 0)
            QThread::msleep(300); // a slow first paint: every tile is done before it ends
    };
    QWidget main;
    BackgroundProgressWindow window(session);
    QList<int> steps;
    QObject::connect(window.progress_bar(), &QProgressBar::valueChanged, [&](int value) {
        if (value > 0)
            steps << value;
    });
    open_dialog(main, window, DialogFrame::Borderless);
    QImage background;
    window.compose_background(main, [&](const QImage& image) { background = image; });
    EXPECT_GE(pumps, 1);
    EXPECT_EQ(steps, QList<int>{6});
    ASSERT_EQ(background.size(), QSize(800, 600));
    EXPECT_EQ(background.pixel(400, 20), 0xFF00FF00); // the tiles' row of the 48x31 canvas
}

TEST_F(BackgroundTest, TilesOutsideTheGameFolderAreReadButOnlyPlainFiles) {
    TempGame::write(game.root() + QStringLiteral("/outside.tga"), solid_tga(4, 4, 0xFF0000FF));
    BackgroundComposer c = composer();
    EXPECT_EQ(c.compose({QStringLiteral("r"), QStringLiteral("../../outside.tga scaled 0   0")}).kind,
              BackgroundComposer::Outcome::Kind::Composed);
    EXPECT_EQ(c.canvas().pixel(0, 0), 0xFF0000FF);
    EXPECT_EQ(QDir(game.root()).entryList(QDir::Files), QStringList{QStringLiteral("outside.tga")});

    // A folder or a device is no tile: reading /dev/zero would never give a usable picture.
    for (const QString& name :
         {QStringLiteral("resource"), QStringLiteral("../../../../../../../../../dev/zero")}) {
        const auto outcome =
            composer().compose({QStringLiteral("r"), name + QStringLiteral(" scaled 0   0 .tga")});
        EXPECT_EQ(outcome.kind, BackgroundComposer::Outcome::Kind::MissingTile) << name.toStdString();
    }
}

TEST_F(BackgroundTest, HugeTilesAndManyLinesStayWithinTheCanvasCap) {
    // A header claiming 9000x9000 at a depth the reader does not decode: nothing is decoded, the
    // canvas follows the header but stops at the cap.
    TempGame::write(cstrike(QStringLiteral("wide.tga")),
                    QByteArray(reinterpret_cast<const char*>(
                                   TgaBytes({.depth = 15, .width = 9000, .height = 1}).bytes.data()),
                               18));
    tile(QStringLiteral("t.tga"), 16, 16, 0xFFFFFF00);
    QStringList many{QStringLiteral("resolution")};
    many << QStringLiteral("wide.tga scaled 2000   0");
    for (int i = 0; i < 3000; ++i)
        many << QStringLiteral("t.tga scaled %1   %2").arg(i % 2001).arg(i / 7);
    many << QStringLiteral("t.tga scaled 2000   2000");
    BackgroundComposer c = composer();
    int tiles_painted = 0;
    ASSERT_EQ(c.compose(many, [&] { ++tiles_painted; }).kind, BackgroundComposer::Outcome::Kind::Composed);
    EXPECT_EQ(tiles_painted, 3002); // every line a tile, the undecoded one included
    EXPECT_EQ(c.canvas_size(), QSize(BackgroundComposer::kMaxCanvasSide, 2016));
    EXPECT_EQ(c.canvas().pixel(2015, 2015), 0xFFFFFF00);
    EXPECT_EQ(c.preview().size(), QSize(800, 600));
}

TEST_F(BackgroundTest, AnOversizedLayoutFileIsReportedAsDamaged) {
    TempGame::write(game.resource_file(QStringLiteral("backgroundlayout.txt")),
                    QByteArray(background_layout::kMaxFileBytes + 1, 'x'));
    run_progress_window();
    EXPECT_EQ(
        platform.message_texts(),
        QStringList{QStringLiteral("Error Reading BackgroundLayout.txt in line (0). File Damaged/Corrupt.")});
}

TEST_F(BackgroundTest, ProgressWindowLayoutInBothLanguages) {
    for (Language language : {Language::English, Language::Spanish}) {
        session.settings().language = language;
        BackgroundProgressWindow window(session);
        EXPECT_EQ(window.size(), QSize(306, 60));
        EXPECT_EQ(window.parent(), nullptr);
        EXPECT_EQ(window.message_label()->geometry(), QRect(30, 8, 248, 22));
        EXPECT_EQ(window.message_label()->text(), language == Language::Spanish
                                                      ? QStringLiteral("Cargando Fondo...")
                                                      : QStringLiteral("Loading Background..."));
        EXPECT_TRUE(window.message_label()->font().bold());
        EXPECT_EQ(window.progress_bar()->geometry(), QRect(12, 34, 281, 15));
        EXPECT_EQ(window.layout_lines(), background_layout::factory_layout());
        window.progress_bar()->setValue(40);
        const QImage shot = window.grab().toImage();
        EXPECT_EQ(shot.pixel(1, 1), 0xFF000000); // the frame line
        EXPECT_EQ(shot.pixel(305, 59), 0xFF000000);
        EXPECT_EQ(shot.pixel(2, 30), 0xFF000000);
        EXPECT_NE(shot.pixel(0, 0), 0xFF000000);
        EXPECT_NE(shot.pixel(4, 30), 0xFF000000);
        if (const char* dir = std::getenv("PALETRIX_SHOTS"))
            shot.save(QStringLiteral("%1/background_progress_%2.png")
                          .arg(QString::fromLocal8Bit(dir))
                          .arg(int(language)));
    }
}
