// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's built-in pictures with QPainter, so that every picture shipped with the
// program is our own: the window icon, the default 16x16 panel icon, the 800x600 in-game scene
// behind the scoreboard and command-menu mock-ups, and the icons the installed program gives the
// desktop (PNG at seven sizes and SVG). Same output on every run.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cstdio>

namespace {

// The editor's emblem, a palette of four swatches on a dark rounded tile, as rounded rectangles
// on a square of side `size`: the same shapes give the PNG icons and the scalable SVG icon.
struct IconShape {
    QRectF rect;
    qreal radius;
    QColor top; // fill, from the top colour to the bottom colour
    QColor bottom;
    QColor pen;
    qreal pen_width;
};

// From 32 px up the shapes scale with the side. The small icons (16 and 24 px) put every edge on
// whole pixels with one-pixel lines and give the swatches more room, so they stay sharp.
QList<IconShape> window_icon_shapes(int side) {
    const qreal s = side;
    const bool small = side < 32;
    const QColor tile_pen(20, 20, 16);
    const QColor swatch_pen(235, 235, 225);
    const QColor swatches[4] = {QColor(216, 64, 40), QColor(236, 196, 60), QColor(80, 170, 90),
                                QColor(70, 130, 220)};
    QList<IconShape> shapes;
    if (small) {
        shapes.append(
            {QRectF(0.5, 0.5, s - 1, s - 1), s * 0.16, QColor(70, 78, 62), QColor(30, 34, 26), tile_pen, 1});
        const int margin = side / 8;
        const int cell = (side - 2 * margin) / 2;
        for (int i = 0; i < 4; ++i)
            shapes.append(
                {QRectF(margin + (i % 2) * cell + 0.5, margin + (i / 2) * cell + 0.5, cell - 1, cell - 1), 1,
                 swatches[i], swatches[i], swatch_pen, 1});
        return shapes;
    }
    shapes.append({QRectF(s * 0.03, s * 0.03, s * 0.94, s * 0.94), s * 0.16, QColor(70, 78, 62),
                   QColor(30, 34, 26), tile_pen, s / 32});
    for (int i = 0; i < 4; ++i) {
        const qreal x = s * (0.16 + (i % 2) * 0.36);
        const qreal y = s * (0.16 + (i / 2) * 0.36);
        shapes.append(
            {QRectF(x, y, s * 0.32, s * 0.32), s * 0.06, swatches[i], swatches[i], swatch_pen, s / 24});
    }
    return shapes;
}

QImage window_icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (const IconShape& shape : window_icon_shapes(size)) {
        QLinearGradient fill(0, 0, 0, size);
        fill.setColorAt(0, shape.top);
        fill.setColorAt(1, shape.bottom);
        p.setPen(QPen(shape.pen, shape.pen_width));
        if (shape.top == shape.bottom)
            p.setBrush(shape.top);
        else
            p.setBrush(fill);
        p.drawRoundedRect(shape.rect, shape.radius, shape.radius);
    }
    return image;
}

// The same emblem as an SVG document (the scalable icon of the desktop's icon theme).
QByteArray window_icon_svg() {
    const int side = 256;
    const auto number = [](qreal value) { return QByteArray::number(value, 'g', 6); };
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                     "viewBox=\"0 0 256 256\">\n";
    const QList<IconShape> shapes = window_icon_shapes(side);
    for (int i = 0; i < shapes.size(); ++i) {
        const IconShape& shape = shapes[i];
        QByteArray fill = shape.top.name().toLatin1();
        if (shape.top != shape.bottom) {
            const QByteArray id = "fill" + QByteArray::number(i);
            svg += "  <defs>\n"
                   "    <linearGradient id=\"" +
                   id +
                   "\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" "
                   "x2=\"0\" y2=\"" +
                   number(side) +
                   "\">\n"
                   "      <stop offset=\"0\" stop-color=\"" +
                   shape.top.name().toLatin1() +
                   "\"/>\n"
                   "      <stop offset=\"1\" stop-color=\"" +
                   shape.bottom.name().toLatin1() +
                   "\"/>\n"
                   "    </linearGradient>\n"
                   "  </defs>\n";
            fill = "url(#" + id + ")";
        }
        svg += "  <rect x=\"" + number(shape.rect.x()) + "\" y=\"" + number(shape.rect.y()) + "\" width=\"" +
               number(shape.rect.width()) + "\" height=\"" + number(shape.rect.height()) + "\" rx=\"" +
               number(shape.radius) + "\" fill=\"" + fill + "\" stroke=\"" + shape.pen.name().toLatin1() +
               "\" stroke-width=\"" + number(shape.pen_width) + "\"/>\n";
    }
    return svg + "</svg>\n";
}

// A small target emblem, pixel by pixel at 16x16 so it stays sharp in a title bar.
QImage panel_icon() {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(62, 70, 56));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(40, 44, 36));
    p.drawRect(0, 0, 15, 15);
    p.setPen(QColor(214, 196, 120));
    p.drawEllipse(QRect(3, 3, 9, 9));
    p.drawLine(7, 1, 7, 5);
    p.drawLine(8, 1, 8, 5);
    p.drawLine(7, 10, 7, 14);
    p.drawLine(8, 10, 8, 14);
    p.drawLine(1, 7, 5, 7);
    p.drawLine(1, 8, 5, 8);
    p.drawLine(10, 7, 14, 7);
    p.drawLine(10, 8, 14, 8);
    p.fillRect(7, 7, 2, 2, QColor(230, 90, 50));
    return image;
}

void draw_crate(QPainter& p, const QRectF& r, const QColor& wood) {
    p.setPen(QPen(wood.darker(170), 2));
    p.setBrush(wood);
    p.drawRect(r);
    const qreal b = r.width() * 0.12;
    p.setPen(QPen(wood.darker(140), b * 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(b / 2, b / 2, -b / 2, -b / 2));
    p.drawLine(r.topLeft() + QPointF(b, b), r.bottomRight() - QPointF(b, b));
}

// A sunny desert courtyard seen from a player's eyes, with the usual HUD.
QImage in_game_scene() {
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Sky.
    QLinearGradient sky(0, 0, 0, 260);
    sky.setColorAt(0, QColor(92, 136, 196));
    sky.setColorAt(1, QColor(196, 208, 214));
    p.fillRect(0, 0, 800, 260, sky);
    // Far buildings.
    const QColor stone(176, 150, 110);
    p.setPen(Qt::NoPen);
    p.setBrush(stone.darker(115));
    p.drawRect(QRectF(0, 150, 190, 120));
    p.drawRect(QRectF(600, 130, 200, 140));
    p.setBrush(stone.darker(105));
    p.drawRect(QRectF(150, 180, 120, 90));
    p.drawRect(QRectF(520, 170, 110, 100));
    // Windows in the walls.
    p.setBrush(QColor(52, 44, 36));
    for (int i = 0; i < 4; ++i) {
        p.drawRect(QRectF(20 + i * 44, 176, 18, 26));
        p.drawRect(QRectF(620 + i * 44, 160, 18, 26));
    }
    // Archway in the middle distance.
    p.setBrush(stone);
    p.drawRect(QRectF(300, 140, 200, 130));
    p.setBrush(QColor(40, 34, 28));
    QPainterPath arch;
    arch.moveTo(360, 270);
    arch.lineTo(360, 200);
    arch.arcTo(QRectF(360, 170, 80, 60), 180, -180);
    arch.lineTo(440, 270);
    arch.closeSubpath();
    p.drawPath(arch);

    // Ground with a simple perspective of paving lines.
    QLinearGradient ground(0, 260, 0, 600);
    ground.setColorAt(0, QColor(196, 170, 124));
    ground.setColorAt(1, QColor(150, 124, 86));
    p.fillRect(0, 260, 800, 340, ground);
    p.setPen(QPen(QColor(130, 108, 76), 1));
    for (int i = -10; i <= 10; ++i)
        p.drawLine(QPointF(400 + i * 20, 260), QPointF(400 + i * 140, 600));
    for (int row = 0; row < 8; ++row) {
        const qreal y = 260 + 340 * (row * row) / 49.0;
        p.drawLine(QPointF(0, y), QPointF(800, y));
    }
    // A sprinkle of sand, always the same.
    QRandomGenerator grains(1605);
    for (int i = 0; i < 2500; ++i) {
        const int x = grains.bounded(800);
        const int y = 262 + grains.bounded(338);
        p.setPen(grains.bounded(2) ? QColor(210, 186, 140) : QColor(140, 116, 82));
        p.drawPoint(x, y);
    }

    // Crates.
    draw_crate(p, QRectF(560, 300, 110, 110), QColor(150, 104, 56));
    draw_crate(p, QRectF(660, 330, 90, 90), QColor(140, 96, 50));
    draw_crate(p, QRectF(590, 220, 80, 80), QColor(160, 112, 60));
    draw_crate(p, QRectF(40, 330, 100, 100), QColor(146, 100, 52));

    // Soft shadows under the crates.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawEllipse(QRectF(550, 400, 210, 30));
    p.drawEllipse(QRectF(30, 420, 130, 20));

    // The player's weapon: a simple dark silhouette from the lower right.
    QPainterPath weapon;
    weapon.moveTo(800, 470);
    weapon.lineTo(560, 520);
    weapon.lineTo(548, 540);
    weapon.lineTo(590, 548);
    weapon.lineTo(640, 600);
    weapon.lineTo(800, 600);
    weapon.closeSubpath();
    QLinearGradient metal(560, 470, 800, 600);
    metal.setColorAt(0, QColor(70, 72, 74));
    metal.setColorAt(1, QColor(28, 28, 30));
    p.setBrush(metal);
    p.drawPath(weapon);
    p.setBrush(QColor(50, 36, 24));
    QPainterPath grip;
    grip.moveTo(700, 560);
    grip.lineTo(740, 540);
    grip.lineTo(780, 600);
    grip.lineTo(730, 600);
    grip.closeSubpath();
    p.drawPath(grip);

    // Crosshair.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(60, 220, 60));
    p.drawLine(400, 286, 400, 294);
    p.drawLine(400, 306, 400, 314);
    p.drawLine(386, 300, 394, 300);
    p.drawLine(406, 300, 414, 300);

    // HUD: health, armour and money in the game's amber.
    p.setRenderHint(QPainter::Antialiasing);
    const QColor amber(255, 170, 30, 200);
    QFont hud_font(QStringLiteral("DejaVu Sans"));
    hud_font.setPixelSize(26);
    hud_font.setBold(true);
    p.setFont(hud_font);
    p.setPen(amber);
    p.setBrush(amber);
    // A cross for health.
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(18, 562, 22, 8));
    p.drawRect(QRectF(25, 555, 8, 22));
    p.setPen(amber);
    p.drawText(QPointF(48, 578), QStringLiteral("100"));
    // A shield for armour.
    QPainterPath shield;
    shield.moveTo(150, 555);
    shield.lineTo(170, 555);
    shield.lineTo(170, 566);
    shield.quadTo(170, 574, 160, 579);
    shield.quadTo(150, 574, 150, 566);
    shield.closeSubpath();
    p.setPen(Qt::NoPen);
    p.drawPath(shield);
    p.setPen(amber);
    p.drawText(QPointF(178, 578), QStringLiteral("100"));
    p.drawText(QPointF(650, 540), QStringLiteral("$ 800"));
    p.drawText(QPointF(668, 578), QStringLiteral("12 | 24"));
    p.drawText(QPointF(372, 578), QStringLiteral("1:45"));
    return image;
}

bool save(const QImage& image, const QString& path) {
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "make_art: cannot write %s\n", qPrintable(path));
    return false;
}

bool save_text(const QByteArray& text, const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size())
        return true;
    std::fprintf(stderr, "make_art: cannot write %s\n", qPrintable(path));
    return false;
}

// The desktop's icon theme: the emblem at the usual sizes and as SVG, named by the application id.
bool save_theme_icons(const QString& hicolor_folder) {
    const QString name = QStringLiteral(PALETRIX_APP_ID);
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString folder = hicolor_folder + QStringLiteral("/%1x%1/apps").arg(size);
        if (!QDir().mkpath(folder) || !save(window_icon(size), folder + u'/' + name + QStringLiteral(".png")))
            return false;
    }
    const QString scalable = hicolor_folder + QStringLiteral("/scalable/apps");
    return QDir().mkpath(scalable) &&
           save_text(window_icon_svg(), scalable + u'/' + name + QStringLiteral(".svg"));
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_art ASSETS_FOLDER\n");
        return 2;
    }
    const QString assets = QString::fromLocal8Bit(argv[1]);
    const QString images = assets + QStringLiteral("/images");
    const bool ok = save(window_icon(32), images + QStringLiteral("/window_icon.png")) &&
                    save(panel_icon(), images + QStringLiteral("/panel_icon.png")) &&
                    save(in_game_scene(), images + QStringLiteral("/in_game.png")) &&
                    save_theme_icons(assets + QStringLiteral("/icons/hicolor"));
    return ok ? 0 : 1;
}
