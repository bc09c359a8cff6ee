#include "editor/in_game_scene.h"

#include "editor/mockup_shapes.h"
#include "editor/plain_label.h"

#include <QPainter>

namespace {

const QColor kTerroristRed(255, 0, 0);
const QColor kCounterTerroristBlue(128, 128, 255);
const QColor kTitleYellow(192, 192, 0);
const QColor kStripGreen(0, 255, 0);

PictureBox* black_box(const QRect& geometry, const QColor& colour, QWidget* parent, const char* name) {
    auto* box = new PictureBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->move(geometry.topLeft());
    box->set_back_color(colour);
    box->setOuterSize(geometry.size());
    box->clear();
    return box;
}

PlainLabel* label(const char* name, const char* text, const QRect& geometry, const QFont& font,
                  const QColor& colour, QWidget* parent) {
    auto* result = new PlainLabel(QString::fromLatin1(text), geometry, parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setFont(font);
    result->set_fore_color(colour);
    return result;
}

} // namespace

void set_shown(QWidget& widget, bool shown) {
    if (widget.isVisibleTo(widget.parentWidget()) != shown)
        widget.setVisible(shown);
    if (widget.isEnabledTo(widget.parentWidget()) != shown)
        widget.setEnabled(shown);
}

InGameScene::InGameScene(QWidget* parent) : PictureBox(parent) {
    set_back_color(Qt::black);
    setOuterSize(QSize(kWidth, kHeight));
    clear();
    const QImage picture(QStringLiteral(":/images/in_game.png"));
    if (!picture.isNull()) {
        QPainter painter(&surface());
        painter.drawImage(0, 0, picture);
    }
    build_scoreboard();
    build_command_menu();
    for (QWidget* part : {static_cast<QWidget*>(Picture6), static_cast<QWidget*>(Picture5)}) {
        part->hide();
        part->setEnabled(false);
    }
    hide();
    setEnabled(false);
}

void InGameScene::build_scoreboard() {
    Picture6 = black_box(QRect(122, 75, 555, 450), Qt::black, this, "Picture6");
    // Drawn elements first: the labels and the highlighted strip lie above them.
    Shape1 = new ShapeOutline(QRect(0, 0, 555, 450), QColor(192, 0, 0), Picture6);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Line1 = new LineElement(QPoint(6, 23), QPoint(546, 23), QColor(192, 0, 0), Picture6);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line2 = new LineElement(QPoint(5, 51), QPoint(545, 51), kTerroristRed, Picture6);
    Line2->setObjectName(QStringLiteral("Line2"));
    Line3 = new LineElement(QPoint(6, 240), QPoint(546, 240), kTerroristRed, Picture6);
    Line3->setObjectName(QStringLiteral("Line3"));

    const QFont title = preview_font(QStringLiteral("Verdana"), 9, true);
    const QFont row = preview_font(QStringLiteral("Verdana"), 8.25, true);
    Label11 = label("Label11", "Counter-Strike", QRect(8, 1, 180, 21), title, kTitleYellow, Picture6);
    Label12 =
        label("Label12", "Score   Deaths  Latency", QRect(360, 7, 191, 22), title, kTitleYellow, Picture6);
    Label7 = label("Label7",
                   "Terrorists     -    3 player                                                        4",
                   QRect(5, 36, 423, 18), row, kTerroristRed, Picture6);
    Label9 = label(
        "Label9",
        "Un Esmokin                                                Bomb                   3            2 "
        "         12",
        QRect(12, 72, 525, 18), row, kTerroristRed, Picture6);
    Label10 = label(
        "Label10",
        "Vurro                                                         Dead                    0        "
        "    8          34",
        QRect(12, 90, 530, 18), row, kTerroristRed, Picture6);
    Label13 =
        label("Label13", "Counter-Terrorists     -    3 player                                          3",
              QRect(6, 225, 423, 18), row, kCounterTerroristBlue, Picture6);
    Label14 =
        label("Label14",
              "Terminator                                                                           10       "
              "     0           6",
              QRect(13, 243, 522, 18), row, kCounterTerroristBlue, Picture6);
    Label15 =
        label("Label15",
              "Lets Rock !                                                  Dead                   2         "
              "   1          10",
              QRect(13, 261, 525, 18), row, kCounterTerroristBlue, Picture6);
    Label16 = label(
        "Label16",
        ":D                                                                Dead                   1     "
        "       8          60",
        QRect(13, 279, 530, 18), row, kCounterTerroristBlue, Picture6);

    Picture8 = black_box(QRect(5, 55, 541, 15), kStripGreen, Picture6, "Picture8");
    Label8 = label(
        "Label8",
        "Skorpion                                                                                5       "
        "     1           26",
        QRect(7, 0, 522, 18), row, kTerroristRed, Picture8);
}

void InGameScene::build_command_menu() {
    Picture5 = black_box(QRect(0, 205, 155, 192), Qt::black, this, "Picture5");
    Shape3 = new ShapeOutline(QRect(0, 0, 155, 192), QColor(128, 0, 0), Picture5);
    Shape3->setObjectName(QStringLiteral("Shape3"));

    const QFont font = preview_font(QStringLiteral("Verdana"), 9, true);
    const auto entry = [&](const char* name, const char* text, const QRect& geometry, QWidget* parent) {
        return label(name, text, geometry, font, kTitleYellow, parent);
    };
    Label27 = entry("Label27", "Bot Menu LOCAL", QRect(7, 11, 121, 16), Picture5);
    Label26 = entry("Label26", "HELP", QRect(7, 62, 121, 16), Picture5);
    Label25 = entry("Label25", "CHANGE TEAM", QRect(7, 89, 121, 16), Picture5);
    Label29 = entry("Label29", "TEAM MESSAGE", QRect(7, 117, 121, 16), Picture5);
    Label24 = entry("Label24", "DROP CURRENT ITEM", QRect(7, 143, 147, 16), Picture5);
    Label21 = entry("Label21", "EXIT", QRect(7, 170, 121, 16), Picture5);

    Picture9 = black_box(QRect(1, 33, 151, 23), kStripGreen, Picture5, "Picture9");
    Label28 = entry("Label28", "Bot Menu Remote", QRect(5, 4, 121, 16), Picture9);
}
