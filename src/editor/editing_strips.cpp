// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/editing_strips.h"

#include "editor/plain_label.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>

namespace {

// Creates a label owned by `parent` at a fixed pixel rectangle; whatever horizontal alignment is
// passed, the text is also pinned to the top, and margin and indent are zero so the text starts at
// the rectangle's own left and top edges.
QLabel* strip_label(const char* name, const char* text, const QRect& geometry, QWidget* parent,
                    Qt::Alignment alignment = Qt::AlignLeft) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setMargin(0);
    label->setIndent(0);
    return label;
}

// A template so that plain lists and DropDownCombo lists share the same setup: a fixed rectangle,
// no typing into the list, and at most 16 entries shown before the open list scrolls.
template <typename Combo = QComboBox>
Combo* strip_combo(const char* name, const QRect& geometry, QWidget* parent) {
    auto* combo = new Combo(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setGeometry(geometry);
    combo->setEditable(false);
    combo->setMaxVisibleItems(16);
    return combo;
}

// An empty title makes the group box draw as a plain frame with no caption.
void prepare_frame(QGroupBox& frame, const char* name) {
    frame.setObjectName(QString::fromLatin1(name));
    frame.setTitle(QString());
}

} // namespace

// The signal goes out before the base class opens the list, so a receiver can still change the
// entries the player is about to see.
void DropDownCombo::showPopup() {
    emit popup_about_to_show();
    QComboBox::showPopup();
}

TrackBar::TrackBar(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent) {
    // An action has moved the slider position but not yet the value; the value that follows is
    // the player's. setValue raises no action, so the program's own moves are never reported.
    connect(this, &QAbstractSlider::actionTriggered, this,
            [this] { player_value_ = sliderPosition() != value() ? sliderPosition() : -1; });
    // Only the value recorded by the last action is reported, and the record is then cleared to
    // -1, which the 0..255 range never reaches. For example, at value 10 a press of the right
    // arrow moves the position to 11, so 11 is recorded; valueChanged(11) matches and
    // moved_by_player(11) goes out, while a later setValue(11) finds -1 and is not reported.
    connect(this, &QAbstractSlider::valueChanged, this, [this](int value) {
        if (value != player_value_)
            return;
        player_value_ = -1;
        emit moved_by_player(value);
    });
}

// The flag is raised before the base handler runs, so a move caused by the press itself (a click
// on the groove) already reports mouse_held() as true.
void TrackBar::mousePressEvent(QMouseEvent* event) {
    mouse_held_ = true;
    QSlider::mousePressEvent(event);
}

// The base handler runs first so that any move the release makes happens before released is
// raised.
void TrackBar::mouseReleaseEvent(QMouseEvent* event) {
    QSlider::mouseReleaseEvent(event);
    // The flag stays raised while another mouse button is still down on the bar.
    mouse_held_ = event->buttons() != Qt::NoButton;
    emit released(event->button());
}

SwatchBox::SwatchBox(QWidget* parent) : PictureBox(parent) {
    set_border_width(2);
}

// Only a left press arms a click; any other press disarms one armed earlier.
void SwatchBox::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void SwatchBox::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs the armed left press and a left release inside the swatch; releasing after
    // dragging off it clicks nothing.
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Disarmed before the signal, so a receiver that opens a dialog cannot see the same press
    // twice.
    pressed_ = false;
    if (click)
        emit clicked();
}

// All positions are fixed pixels within the frame; the swatch starts empty on black until a colour
// item paints it.
ColorStrip::ColorStrip(QWidget* parent) : FrameBox(parent) {
    prepare_frame(*this, "color_strip");
    item_caption_ = strip_label("item_caption", "Color Label", QRect(8, 12, 154, 15), this);
    item_list_ = strip_combo("item_list", QRect(8, 29, 160, 21), this);
    swatch_caption_ = strip_label("swatch_caption", "Color", QRect(173, 12, 42, 15), this);
    swatch_ = new SwatchBox(this);
    swatch_->setObjectName(QStringLiteral("swatch"));
    swatch_->move(172, 29);
    swatch_->set_outer_size(QSize(42, 20));
    swatch_->set_back_color(Qt::black);
    swatch_->clear();
    factory_color_button_ = new QPushButton(QStringLiteral("D"), this);
    factory_color_button_->setObjectName(QStringLiteral("factory_color_button"));
    factory_color_button_->setGeometry(218, 30, 20, 18);
}

FontStrip::FontStrip(QWidget* parent) : FrameBox(parent) {
    prepare_frame(*this, "font_strip");
    item_caption_ = strip_label("item_caption", "Font Label", QRect(7, 12, 158, 15), this);
    item_list_ = strip_combo("item_list", QRect(8, 29, 160, 21), this);
    typeface_caption_ = strip_label("typeface_caption", "Font", QRect(174, 12, 92, 15), this);
    typeface_list_ = strip_combo<DropDownCombo>("typeface_list", QRect(174, 29, 128, 21), this);
    size_caption_ = strip_label("size_caption", "Size", QRect(305, 12, 54, 15), this);
    size_list_ = strip_combo<DropDownCombo>("size_list", QRect(305, 29, 55, 21), this);
    // Sizes 12 through 24, both ends included.
    for (int size = 12; size <= 24; ++size)
        size_list_->addItem(QString::number(size));
    // No size is selected until a font item is shown.
    size_list_->setCurrentIndex(-1);
    style_caption_ = strip_label("style_caption", "Style", QRect(363, 12, 76, 15), this, Qt::AlignHCenter);

    // Each toggle stays down while on; TabFocus lets a click switch it without taking the keyboard
    // focus from the list.
    const auto toggle = [this](const char* name, const char* caption, int x, const char* tooltip) {
        auto* button = new QPushButton(QString::fromLatin1(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(x, 30, 18, 18);
        button->setCheckable(true);
        button->setFocusPolicy(Qt::TabFocus);
        button->setFont(preview_font(QStringLiteral("Times New Roman"), 8.25));
        // English until the main window sets them in the interface language.
        button->setToolTip(QString::fromLatin1(tooltip));
        return button;
    };
    italic_toggle_ = toggle("italic_toggle", "I", 364, "Italic");
    underline_toggle_ = toggle("underline_toggle", "U", 383, "Underlined");
    antialias_toggle_ = toggle("antialias_toggle", "A", 402, "Antialias");
    drop_shadow_toggle_ = toggle("drop_shadow_toggle", "S", 421, "Drop Shadow");
    // The font is read back from the button after the lambda set it, so only italic, and below
    // only underline, is added to the shared small face.
    QFont italic = italic_toggle_->font();
    italic.setItalic(true);
    italic_toggle_->setFont(italic);
    QFont underlined = underline_toggle_->font();
    underlined.setUnderline(true);
    underline_toggle_->setFont(underlined);
}

TransparencyStrip::TransparencyStrip(QWidget* parent) : FrameBox(parent) {
    prepare_frame(*this, "transparency_strip");
    caption_ = strip_label("caption", "Transparency", QRect(9, 12, 74, 15), this);
    percent_label_ = strip_label("percent_label", "0 %", QRect(83, 15, 29, 11), this);
    // "MS Serif" is a Windows bitmap face; elsewhere the nearest small serif face stands in.
    QFont small_serif;
    small_serif.setFamilies(
        {QStringLiteral("MS Serif"), QStringLiteral("Small Fonts"), QStringLiteral("DejaVu Serif")});
    small_serif.setPointSizeF(6);
    percent_label_->setFont(small_serif);
    slider_ = new TrackBar(Qt::Horizontal, this);
    slider_->setObjectName(QStringLiteral("slider"));
    slider_->setGeometry(5, 29, 102, 19);
    // The range is an alpha's range; a page step moves 5 values and a tick is drawn every 15.
    slider_->setRange(0, 255);
    slider_->setSingleStep(1);
    slider_->setPageStep(5);
    slider_->setTickPosition(QSlider::TicksBelow);
    slider_->setTickInterval(15);
}
