// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/preview_pane.h"

#include "controls/preview_panel.h"
#include "editor/in_game_scene.h"
#include "editor/menu_scene.h"
#include "images/panel_icon.h"
#include "images/picture_box.h"

#include <QPainter>

// Both scenes sit at the same spot inside the frame and are shown one at a time.
PreviewPane::PreviewPane(QWidget* parent) : FrameBox(parent) {
    setObjectName(QStringLiteral("preview_frame"));
    menu_scene_ = new MenuScene(this);
    menu_scene_->setObjectName(QStringLiteral("menu_scene"));
    menu_scene_->move(8, 15);
    in_game_scene_ = new InGameScene(this);
    in_game_scene_->setObjectName(QStringLiteral("in_game_scene"));
    in_game_scene_->move(8, 15);
    // The in-game backdrops can only be blended once the in-game picture exists, so they are
    // painted again when it is decoded.
    connect(in_game_scene_, &InGameScene::picture_decoded, this, &PreviewPane::paint_in_game_backdrops);

    // The icon box has no parent and is never shown; the preview panel draws from its surface.
    panel_icon_ = std::make_unique<PictureBox>(QSize(panel_icon::kSide, panel_icon::kSide));
    panel_icon_->setObjectName(QStringLiteral("panel_icon"));

    install_picking();
}

PreviewPane::~PreviewPane() = default;

void PreviewPane::show_menu_scene() {
    set_shown(*menu_scene_, true);
    set_shown(*in_game_scene_, false);
}

void PreviewPane::show_in_game_scene(InGameMockups mockups) {
    set_shown(*menu_scene_, false);
    set_shown(*in_game_scene_, true);
    set_shown(*in_game_scene_->command_menu(), mockups.command_menu);
    set_shown(*in_game_scene_->scoreboard(), mockups.scoreboard);
}

// The first scene visible within the pane decides the result: a point outside it gives nothing,
// without looking at the other scene.
std::optional<QRgb> PreviewPane::pixel_at(QPoint global) const {
    for (QWidget* scene : {static_cast<QWidget*>(menu_scene_), static_cast<QWidget*>(in_game_scene_)}) {
        if (!scene->isVisibleTo(this))
            continue;
        const QPoint at = scene->mapFromGlobal(global);
        if (!scene->rect().contains(at))
            return std::nullopt;
        // Only the one pixel is rendered, with every control and mock-up on it.
        return scene->grab(QRect(at, QSize(1, 1))).toImage().pixel(0, 0);
    }
    return std::nullopt;
}

void PreviewPane::set_background(const QImage& picture) {
    menu_scene_->set_background(picture);
}

void PreviewPane::load_panel_icon(Platform& platform, const QString& game_folder) {
    panel_icon::load_game_icon(platform, game_folder, *panel_icon_);
    // The panel is handed a reference to the box's surface again so that it draws the icon just
    // loaded.
    menu_scene_->panel()->set_icon(SurfaceRef(panel_icon_.get(), &panel_icon_->surface()));
}

// The surface is filled black first, so an icon smaller than 16x16 leaves black where it does not
// reach; an 8x8 icon leaves the right and bottom eight pixels black.
void PreviewPane::show_panel_icon(const QImage& icon) {
    QImage& surface = panel_icon_->surface();
    surface.fill(Qt::black);
    {
        QPainter painter(&surface);
        // Source mode copies the icon's pixels, alpha included, instead of blending them over the
        // black.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), icon);
    }
    // The painter's scope has ended here, so the drawing is finished before the box and the panel
    // repaint.
    panel_icon_->update();
    menu_scene_->panel()->set_icon(SurfaceRef(panel_icon_.get(), &panel_icon_->surface()));
}

const QImage& PreviewPane::panel_icon() const {
    return panel_icon_->surface();
}
