// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the demo game's menu background: a dusk skyline over water, 1024x768, cut into the
// twelve 256x256 tiles the factory layout names, written with the program's own TGA writer,
// plus a backgroundlayout.txt that places them. Everything is drawn here from a fixed seed, so
// every run writes the same files.
//
//   demo_background GAME_FOLDER

#include "images/codec/tga_codec.h"
#include "platform/file_replace.h"

#include <QDir>
#include <QIODevice>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// 1024x768 splits into 4 columns and 3 rows of 256-pixel tiles, twelve in all. Rows from kHorizon
// down (208 of them) are water.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kTile = 256;
constexpr int kHorizon = 560;

// A small fixed-seed generator: the picture is the same on every machine.
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed) {}
    std::uint32_t next() {
        // A linear congruential step, reduced modulo 2^32 by unsigned wrap-around. The shift drops
        // the low 8 bits, whose period is shortest, and returns 24 bits.
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }
    // Both ends are inclusive, and high must not be below low. For example, between(34, 86) is 34
    // + next() % 53.
    int between(int low, int high) { return low + int(next() % std::uint32_t(high - low + 1)); }
    // The low 16 bits of next() scaled to the range 0.0 to 1.0, both ends included.
    double unit() { return (next() & 0xFFFF) / 65535.0; }

private:
    std::uint32_t state_;
};

void draw_sky(QPainter& p) {
    QLinearGradient sky(0, 0, 0, kHorizon);
    sky.setColorAt(0.0, QColor(14, 16, 46));
    sky.setColorAt(0.45, QColor(58, 36, 88));
    sky.setColorAt(0.75, QColor(168, 70, 84));
    sky.setColorAt(0.92, QColor(236, 132, 70));
    sky.setColorAt(1.0, QColor(252, 190, 100));
    p.fillRect(0, 0, kWidth, kHorizon, sky);

    Random random(7);
    for (int i = 0; i < 140; ++i) {
        const int x = random.between(0, kWidth - 1);
        const int y = random.between(0, kHorizon / 2);
        // Stars get brighter toward the top. At y = 0 a shade reaches up to 150 + 105 = 255, and
        // at y = 280 it is always 150. The multiplication comes before the integer division, so
        // the fraction is not lost.
        const int shade = 150 + random.between(0, 105) * (kHorizon / 2 - y) / (kHorizon / 2);
        // About one star in ten is two pixels wide. The blue channel is kept within 255.
        p.fillRect(x, y, 1 + (random.unit() > 0.9), 1, QColor(shade, shade, std::min(255, shade + 20)));
    }

    QRadialGradient glow(QPointF(820, 330), 300);
    glow.setColorAt(0.0, QColor(255, 220, 150, 200));
    glow.setColorAt(0.25, QColor(255, 170, 90, 90));
    glow.setColorAt(1.0, QColor(255, 140, 60, 0));
    p.fillRect(0, 0, kWidth, kHorizon, glow);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 190));
    p.drawEllipse(QPointF(820, 330), 40, 40);
}

void draw_hills(QPainter& p) {
    QPainterPath hills;
    hills.moveTo(0, kHorizon);
    for (int x = 0; x <= kWidth; x += 8)
        hills.lineTo(x, kHorizon - 60 - 28 * std::sin(x / 130.0) - 14 * std::sin(x / 47.0 + 1.3));
    hills.lineTo(kWidth, kHorizon);
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(76, 40, 78));
    p.drawPath(hills);
}

void draw_city(QPainter& p) {
    // Every size, spire and lit window draws from this one sequence, in drawing order. Changing
    // any call or its order changes the whole skyline after it.
    Random random(1993);
    const QColor walls(22, 14, 34);
    // The first building starts at -10, so it is cut by the left edge. Each step moves past the
    // building plus a gap of 0 to 10 pixels, until x passes the right edge.
    for (int x = -10; x < kWidth;) {
        const int width = random.between(34, 86);
        const int height = random.between(60, 250);
        const int top = kHorizon - height;
        p.fillRect(x, top, width, height, walls);
        if (random.unit() > 0.7) // an antenna or a spire
            p.fillRect(x + width / 2 - 1, top - random.between(12, 40), 3, 40, walls);
        for (int wy = top + 8; wy < kHorizon - 10; wy += 12)
            for (int wx = x + 6; wx < x + width - 8; wx += 10)
                if (random.unit() > 0.72)
                    p.fillRect(wx, wy, 4, 6, QColor(255, random.between(170, 225), random.between(80, 140)));
        x += width + random.between(0, 10);
    }
}

// This writes scanlines directly, so it must run after the QPainter has ended. It also relies on
// Format_RGB32 so that each row can be read as QRgb values.
void draw_water(QImage& image) {
    // The lower part mirrors the sky and the city, darkened and rippled.
    for (int y = kHorizon; y < kHeight; ++y) {
        const int depth = y - kHorizon;
        // Row kHorizon reads row kHorizon - 1, and so on upward. The lowest row (depth 207) reads
        // row 352, and max keeps the index from going below zero.
        const int source_y = std::max(0, kHorizon - 1 - depth);
        // The fade goes from 0.55 at the horizon to about 0.20 at the bottom row. Even at full
        // brightness, 255 * 0.55 + 22 stays under 256.
        const double fade = 0.55 - 0.35 * depth / double(kHeight - kHorizon);
        const auto* source = reinterpret_cast<const QRgb*>(image.constScanLine(source_y));
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            // A ripple of up to 3 pixels either way. The clamp below keeps the index inside the
            // source row.
            const int shift = int(std::lround(3 * std::sin(depth / 3.0 + x / 40.0)));
            const QRgb s = source[std::clamp(x + shift, 0, kWidth - 1)];
            row[x] = qRgb(int(qRed(s) * fade) + 6, int(qGreen(s) * fade) + 8, int(qBlue(s) * fade) + 22);
        }
    }
}

bool write_file(const QString& path, const QByteArray& bytes) {
    // The write counts as done only if every byte was written.
    return replace_file(path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); });
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: demo_background GAME_FOLDER\n");
        return 2;
    }
    const QDir game(QString::fromLocal8Bit(argv[1]));
    const QString tiles = game.filePath(QStringLiteral("cstrike/resource/background"));
    if (!QDir().mkpath(tiles)) {
        std::fprintf(stderr, "demo_background: cannot create %s\n", qPrintable(tiles));
        return 1;
    }

    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        draw_sky(p);
        draw_hills(p);
        draw_city(p);
    }
    draw_water(image);

    QStringList layout{QStringLiteral("// Paletrix demo background: a dusk skyline"),
                       QStringLiteral("resolution   800   600"), QString()};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) {
            // Rows are numbered 1 to 3 and columns lettered a to d. For example, row index 1 with
            // column index 2 gives "800_2_c_loading.tga".
            const QString name =
                QStringLiteral("800_%1_%2_loading.tga").arg(row + 1).arg(QChar(u'a' + column));
            const QImage tile = image.copy(column * kTile, row * kTile, kTile, kTile);
            // The stride is given in pixels: bytesPerLine / 4, because each RGB32 pixel takes four
            // bytes.
            const auto bytes = tga::encode24(reinterpret_cast<const std::uint32_t*>(tile.constBits()), kTile,
                                             kTile, tile.bytesPerLine() / 4, false);
            if (!bytes ||
                !write_file(tiles + u'/' + name, QByteArray(reinterpret_cast<const char*>(bytes->data()),
                                                            qsizetype(bytes->size())))) {
                std::fprintf(stderr, "demo_background: cannot write %s\n", qPrintable(name));
                return 1;
            }
            // Each tile is placed at its pixel offset. For example, 800_2_c_loading.tga goes at
            // 512 256.
            layout << QStringLiteral("resource/background/%1      scaled      %2   %3")
                          .arg(name)
                          .arg(column * kTile)
                          .arg(row * kTile);
        }
    const QString layout_path = game.filePath(QStringLiteral("cstrike/resource/backgroundlayout.txt"));
    // Lines are joined with CRLF and end with a final CRLF, then written as Latin-1.
    if (!write_file(layout_path, (layout.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1())) {
        std::fprintf(stderr, "demo_background: cannot write %s\n", qPrintable(layout_path));
        return 1;
    }
    return 0;
}
