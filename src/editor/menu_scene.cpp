#include "editor/menu_scene.h"

#include "editor/plain_label.h"

#include <QPainter>

MenuScene::MenuScene(QWidget* parent) : PictureBox(parent) {
    setBackColor(Qt::black);
    setOuterSize(QSize(kWidth, kHeight));
    clear();

    // The entries imitate the game's main menu until the scheme's font and colour reach them.
    const struct {
        const char* caption;
        QRect geometry;
        bool word_wrap;
    } entries[4] = {
        {"New Game", QRect(32, 429, 88, 18), false},
        {"Find Servers", QRect(32, 457, 100, 18), true},
        {"Options", QRect(32, 485, 74, 18), true},
        {"Quit", QRect(32, 514, 35, 18), true},
    };
    for (int i = 0; i < 4; ++i) {
        Label5[i] = new PlainLabel(QString::fromLatin1(entries[i].caption), entries[i].geometry, this);
        Label5[i]->setObjectName(QStringLiteral("Label5(%1)").arg(i));
        Label5[i]->setFont(preview_font(QStringLiteral("Verdana"), 12));
        Label5[i]->setWordWrap(entries[i].word_wrap);
        Label5[i]->setForeColor(QColor(200, 200, 200));
    }
}

void MenuScene::set_background(const QImage& picture) {
    clear();
    if (!picture.isNull()) {
        QPainter painter(&surface());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, picture);
    }
    update();
}
