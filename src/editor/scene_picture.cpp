// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/scene_picture.h"

#include "editor/in_game_scene.h"
#include "editor/menu_scene.h"
#include "editor/preview_pane.h"

#include <QBuffer>
#include <QPixmap>

#include <array>

namespace {

// Whether a scene part is hidden and disabled by its own setting (whatever its parent's), to be
// put back after a picture was taken.
struct PartState {
    QWidget* part;
    bool hidden;
    bool enabled;

    static PartState of(QWidget* part) {
        return {part, part->isHidden(), part->isEnabledTo(part->parentWidget())};
    }
    void restore() const {
        if (part->isEnabledTo(part->parentWidget()) != enabled)
            part->setEnabled(enabled);
        if (part->isHidden() != hidden)
            part->setHidden(hidden);
    }
};

} // namespace

QImage scene_picture(PreviewPane& pane, PreviewScene scene) {
    InGameScene& in_game = *pane.in_game_scene();
    std::array<PartState, 4> states{};
    const std::array<QWidget*, 4> parts{pane.menu_scene(), &in_game, in_game.command_menu(),
                                        in_game.scoreboard()};
    for (std::size_t i = 0; i < parts.size(); ++i)
        states[i] = PartState::of(parts[i]);

    QWidget* shown = nullptr;
    if (scene == PreviewScene::Menu) {
        pane.show_menu_scene();
        shown = pane.menu_scene();
    } else {
        pane.show_in_game_scene({true, true});
        shown = &in_game;
    }
    // The scene's own painting, children included, into a picture: nothing reaches the screen, so a
    // pane that was never shown (the command line's) draws the same as the editor's.
    const QImage picture = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);

    for (const PartState& state : states)
        state.restore();
    return picture;
}

QByteArray png_bytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (picture.isNull() || !picture.save(&buffer, "PNG"))
        return {};
    return bytes;
}
