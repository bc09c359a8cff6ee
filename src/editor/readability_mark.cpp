// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/readability_mark.h"

#include "editor/editor_context.h"
#include "editor/in_game_scene.h"
#include "editor/menu_scene.h"
#include "editor/preview_pane.h"
#include "scheme/scheme_model.h"

#include <QComboBox>
#include <QMouseEvent>

// The label is a child of the preview pane, so it sits in the pane's own coordinates. It stays
// hidden until the pane repaints colours or fonts, since show_for runs only from those two
// signals.
ReadabilityMark::ReadabilityMark(PreviewPane& preview, const QComboBox& item_list,
                                 const EditorContext& context)
    : QLabel(&preview), preview_(preview), item_list_(item_list), context_(context) {
    setObjectName(QStringLiteral("readability_mark"));
    setMargin(0);
    setIndent(4);
    // Over the frame's top edge, as the frame's own caption: the edge stops behind it.
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, QColor(176, 0, 0));
    setPalette(colors);
    setCursor(Qt::PointingHandCursor);
    hide();
    connect(&preview, &PreviewPane::colors_repainted, this, &ReadabilityMark::show_for);
    connect(&preview, &PreviewPane::fonts_repainted, this, &ReadabilityMark::show_for);
}

void ReadabilityMark::show_for(const SchemeModel& model) {
    // Clearing the shown pair first means any path that finds no pair ends in hide(). This
    // includes a combo text that matches no colour item, where find_by_label gives a negative
    // slot.
    shown_.reset();
    const int slot = model.color_items.find_by_label(item_list_.currentText());
    ColorSource selected;
    if (slot >= 0) {
        const ColorItem& item = model.color_items[slot];
        // The selected item is compared to each pair's text and ground as a ColorSource. Tracker
        // items are tagged Tracker and client items Client, so two items with the same name in
        // different files do not match each other.
        selected = {item.in_tracker ? ColorSource::Kind::Tracker : ColorSource::Kind::Client, item.name};
        // The scene that shows the item: the in-game picture is decoded only when it is needed.
        const PreviewScene scene = item.in_tracker ? PreviewScene::Menu : PreviewScene::InGame;
        const QImage& menu = preview_.menu_scene()->background();
        const QImage in_game = item.in_tracker ? QImage() : preview_.in_game_scene()->picture();
        // Only unreadable pairs that involve the selected item count. The strict less-than keeps
        // the first pair found when two share the lowest ratio.
        for (const ReadabilityPair& pair :
             check_readability(model, text_places(preview_, scene), menu, in_game))
            if (!pair.readable() && (pair.text == selected || pair.ground == selected) &&
                (!shown_ || pair.ratio < shown_->ratio))
                shown_ = pair;
    }
    if (!shown_) {
        hide();
        return;
    }
    // other_ is the side of the pair that is not the selected item: the ground when the selected
    // item is the text, otherwise the text.
    other_ = shown_->text == selected ? shown_->ground : shown_->text;
    setText(context_.translate("ReadabilityMark", "Hard To Read With %1: %2")
                .arg(other_name(model, other_), contrast_text(shown_->ratio)));
    setToolTip(context_.translate(
        "ReadabilityMark", "A Text And What It Lies On Should Differ At Least 4.5:1 To Be Read Easily"));
    adjustSize();
    // Right-aligned in the title row of the preview's frame, clear of the frame's own title.
    const int widest = preview_.width() - 140;
    // The text is elided in the middle when the label is too wide. For a pane 600 pixels wide,
    // widest is 460 and the text is fitted to 452 pixels, leaving the 4-pixel indent on both
    // sides.
    if (width() > widest) {
        setText(fontMetrics().elidedText(text(), Qt::ElideMiddle, widest - 2 * indent()));
        resize(widest, height());
    }
    // The right edge sits 10 pixels inside the pane's right edge, on the top row (y = 0).
    move(preview_.width() - 10 - width(), 0);
    show();
}

QString ReadabilityMark::other_name(const SchemeModel& model, const ColorSource& other) const {
    // Items are named by their label in the colour list, or by the raw name when the current
    // scheme has no such item. Team colours and the picture get fixed translated words.
    switch (other.kind) {
    case ColorSource::Kind::Tracker:
    case ColorSource::Kind::Client: {
        const int slot = model.color_items.find(other.name, other.in_tracker());
        return slot >= 0 ? model.color_items[slot].label : other.name;
    }
    case ColorSource::Kind::Fixed:
        return context_.translate("ReadabilityMark", "The Team Colours");
    case ColorSource::Kind::Picture:
        break;
    }
    return context_.translate("ReadabilityMark", "The Background Picture");
}

void ReadabilityMark::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A click counts only when the left button is released inside the label while a pair is shown
    // and its other side is an item. Team colours and the picture emit nothing.
    if (event->button() == Qt::LeftButton && shown_ && other_.is_item() &&
        rect().contains(event->position().toPoint()))
        emit item_clicked(other_.name, other_.in_tracker());
}
