// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/color_picker.h"

#include "editor/recent_colors.h"
#include "platform/dialog_convention.h"
#include "platform/platform.h"
#include "platform/qt_translations.h"

#include <QEventLoop>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <utility>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX // windows.h's min and max macros would break std::min and std::max
#endif
#include <windows.h>
#endif

// ---- PaletteSurface ------------------------------------------------------------------------

PaletteSurface::PaletteSurface(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
}

void PaletteSurface::set_picture(const QImage& picture) {
    picture_ = picture;
    update();
}

void PaletteSurface::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    painter.drawImage(contentsRect().topLeft(), picture_);
}

QPoint PaletteSurface::picture_point(const QPointF& widget_point) const {
    const QPointF inside = widget_point - QPointF(contentsRect().topLeft());
    return {static_cast<int>(std::floor(inside.x())), static_cast<int>(std::floor(inside.y()))};
}

void PaletteSurface::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        left_pressed_ = true;
    emit pressed(event->button(), picture_point(event->position()));
}

void PaletteSurface::mouseMoveEvent(QMouseEvent* event) {
    emit moved(event->buttons(), picture_point(event->position()));
}

void PaletteSurface::mouseReleaseEvent(QMouseEvent* event) {
    emit released(event->button(), picture_point(event->position()));
    if (event->button() == Qt::LeftButton) {
        const bool inside = rect().contains(event->position().toPoint());
        const bool was_pressed = std::exchange(left_pressed_, false);
        if (was_pressed && inside)
            emit clicked();
    }
}

// ---- system colours ------------------------------------------------------------------------

namespace {

#ifndef Q_OS_WIN

// Windows' default system colours by index; 25 and 31 to 34 name no colour and read as black.
constexpr std::array<PackedRgb, 35> kWindowsDefaultColors = {
    pack_rgb(200, 200, 200), // 0 scroll bar
    pack_rgb(0, 0, 0),       // 1 desktop
    pack_rgb(153, 180, 209), // 2 active caption
    pack_rgb(191, 205, 219), // 3 inactive caption
    pack_rgb(240, 240, 240), // 4 menu
    pack_rgb(255, 255, 255), // 5 window background
    pack_rgb(100, 100, 100), // 6 window frame
    pack_rgb(0, 0, 0),       // 7 menu text
    pack_rgb(0, 0, 0),       // 8 window text
    pack_rgb(0, 0, 0),       // 9 caption text
    pack_rgb(180, 180, 180), // 10 active border
    pack_rgb(244, 247, 252), // 11 inactive border
    pack_rgb(171, 171, 171), // 12 application workspace
    pack_rgb(0, 120, 215),   // 13 selection highlight
    pack_rgb(255, 255, 255), // 14 highlighted text
    pack_rgb(240, 240, 240), // 15 button face
    pack_rgb(160, 160, 160), // 16 button shadow
    pack_rgb(109, 109, 109), // 17 grey text
    pack_rgb(0, 0, 0),       // 18 button text
    pack_rgb(0, 0, 0),       // 19 inactive caption text
    pack_rgb(255, 255, 255), // 20 button highlight
    pack_rgb(105, 105, 105), // 21 3D dark shadow
    pack_rgb(227, 227, 227), // 22 3D light
    pack_rgb(0, 0, 0),       // 23 tooltip text
    pack_rgb(255, 255, 225), // 24 tooltip background
    pack_rgb(0, 0, 0),       // 25 (none)
    pack_rgb(0, 102, 204),   // 26 hot-tracked item
    pack_rgb(185, 209, 234), // 27 active caption gradient
    pack_rgb(215, 228, 242), // 28 inactive caption gradient
    pack_rgb(51, 153, 255),  // 29 menu highlight
    pack_rgb(240, 240, 240), // 30 menu bar
    0,
    0,
    0,
    0, // 31 to 34 (none)
};
#endif

} // namespace

std::array<PackedRgb, 35> system_colors() {
    std::array<PackedRgb, 35> colors{};
#ifdef Q_OS_WIN
    for (int i = 0; i < 35; ++i)
        colors[i] = static_cast<PackedRgb>(::GetSysColor(i)); // COLORREF has the PackedRgb layout
#else
    colors = kWindowsDefaultColors;
    // The interface colours the desktop's palette also has; captions, borders, the desktop, the
    // workspace and the scroll bar have no counterpart there and keep Windows' defaults.
    const QPalette palette = QGuiApplication::palette();
    const struct {
        int index;
        QPalette::ColorGroup group;
        QPalette::ColorRole role;
    } from_palette[] = {
        {4, QPalette::Active, QPalette::Window},       {5, QPalette::Active, QPalette::Base},
        {7, QPalette::Active, QPalette::WindowText},   {8, QPalette::Active, QPalette::Text},
        {13, QPalette::Active, QPalette::Highlight},   {14, QPalette::Active, QPalette::HighlightedText},
        {15, QPalette::Active, QPalette::Button},      {16, QPalette::Active, QPalette::Dark},
        {17, QPalette::Disabled, QPalette::Text},      {18, QPalette::Active, QPalette::ButtonText},
        {20, QPalette::Active, QPalette::Light},       {21, QPalette::Active, QPalette::Shadow},
        {22, QPalette::Active, QPalette::Midlight},    {23, QPalette::Active, QPalette::ToolTipText},
        {24, QPalette::Active, QPalette::ToolTipBase}, {26, QPalette::Active, QPalette::Link},
        {29, QPalette::Active, QPalette::Highlight},   {30, QPalette::Active, QPalette::Window},
    };
    for (const auto& entry : from_palette)
        colors[entry.index] = from_qcolor(palette.color(entry.group, entry.role));
#endif
    return colors;
}

// ---- ColorPicker ---------------------------------------------------------------------------

namespace {

constexpr int kClientWidth = 456;
constexpr int kClientHeight = 350;
constexpr int kSwatchSplit = 33; // comparison_swatch_: new colour above this row, old colour below
// While waiting for Ok or Cancel the palette handles pending events, then rests this long so
// an idle dialog does not keep a processor core busy.

QImage filled_picture(QSize size, QRgb color) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    return picture;
}

QRgb qrgb_of(PackedRgb color) {
    return to_qrgb(unpack_rgb(color));
}

} // namespace

ColorPicker::ColorPicker(Platform& platform, Language language, PaletteLink link)
    : platform_(platform), language_(language), link_(std::move(link)) {
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(8.25);
    setFont(tahoma);
    resize(kClientWidth, kClientHeight);
    build_controls();
    set_texts();
}

void ColorPicker::build_controls() {
    const auto label = [](QWidget* parent, int x, int y) {
        auto* l = new QLabel(parent);
        l->setTextFormat(Qt::PlainText);
        l->move(x, y);
        return l;
    };
    const auto etched_rule = [](QWidget* parent, int x, int y, int width) {
        auto* rule = new QFrame(parent);
        rule->setFrameStyle(QFrame::HLine | QFrame::Sunken); // button shadow above highlight
        rule->setGeometry(x, y, width, 2);
    };

    select_caption_ = label(this, 10, 7);

    field_ = new PaletteSurface(this);
    field_->setObjectName(QStringLiteral("field"));
    field_->setGeometry(10, 26, 260, 260);
    connect(field_, &PaletteSurface::pressed, this, [this](Qt::MouseButton button, QPoint at) {
        if (button == Qt::LeftButton)
            move_pick_point_to(at);
    });
    connect(field_, &PaletteSurface::moved, this, [this](Qt::MouseButtons buttons, QPoint at) {
        if (buttons & Qt::LeftButton)
            move_pick_point_to(at);
    });

    // The marker label lies under the strip, so only its two arrows beside the strip show.
    hue_marker_ = new QLabel(QStringLiteral("4   3"), this);
    hue_marker_->setObjectName(QStringLiteral("hue_marker"));
    QFont marlett(QStringLiteral("Marlett"));
    marlett.setPointSize(9);
    hue_marker_->setGeometry(274, 26, 43, 13);
    // The blanks between the arrows are widened so the second arrow starts right beside the
    // strip's right edge, whatever the width of a blank in the Marlett font at hand.
    const QFontMetricsF arrows(marlett);
    const qreal gap = 284 + 21 - hue_marker_->x() - arrows.horizontalAdvance(QStringLiteral("4"));
    marlett.setWordSpacing(std::max<qreal>(0, gap / 3 - arrows.horizontalAdvance(QLatin1Char(' '))));
    hue_marker_->setFont(marlett);

    hue_strip_ = new PaletteSurface(this);
    hue_strip_->setObjectName(QStringLiteral("hue_strip"));
    hue_strip_->setGeometry(284, 26, 21, 260);
    hue_strip_->set_picture(hue_strip_picture());
    connect(hue_strip_, &PaletteSurface::pressed, this,
            [this](Qt::MouseButton, QPoint at) { move_hue_marker(at.y()); });
    connect(hue_strip_, &PaletteSurface::moved, this, [this](Qt::MouseButtons buttons, QPoint at) {
        if ((buttons & Qt::LeftButton) && at.y() > 0 && at.y() < kHueStripHeight)
            move_hue_marker(at.y());
    });
    connect(hue_strip_, &PaletteSurface::released, this,
            [this](Qt::MouseButton, QPoint at) { strip_released(at); });

    comparison_swatch_ = new PaletteSurface(this);
    comparison_swatch_->setObjectName(QStringLiteral("comparison_swatch"));
    comparison_swatch_->setGeometry(321, 26, 62, 70);

    ok_button_ = new QPushButton(this);
    ok_button_->setObjectName(QStringLiteral("ok_button"));
    ok_button_->setGeometry(391, 26, 62, 23);
    ok_button_->setDefault(true);
    connect(ok_button_, &QPushButton::clicked, this, &ColorPicker::ok_clicked);
    cancel_button_ = new QPushButton(this);
    cancel_button_->setObjectName(QStringLiteral("cancel_button"));
    cancel_button_->setGeometry(391, 53, 62, 23);
    connect(cancel_button_, &QPushButton::clicked, this, &QWidget::close);

    etched_rule(this, 317, 108, 128);
    info_heading_ = label(this, 333, 103);
    info_heading_->setAutoFillBackground(true); // hides the rule behind the heading

    channels_panel_ = new QWidget(this);
    channels_panel_->setGeometry(321, 119, 123, 93);
    const auto channel_box = [this](int y, const char* name) {
        auto* box = new QLineEdit(channels_panel_);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(47, y, 28, 20);
        box->setAlignment(Qt::AlignCenter);
        return box;
    };
    red_caption_ = label(channels_panel_, 9, 14);
    red_edit_ = channel_box(12, "red_edit");
    green_caption_ = label(channels_panel_, 8, 37);
    green_edit_ = channel_box(35, "green_edit");
    blue_caption_ = label(channels_panel_, 10, 60);
    blue_edit_ = channel_box(58, "blue_edit");
    red_edit_->setText(QStringLiteral("255"));
    green_edit_->setText(QStringLiteral("0"));
    blue_edit_->setText(QStringLiteral("0"));
    for (QLineEdit* box : {red_edit_, green_edit_, blue_edit_})
        connect(box, &QLineEdit::textEdited, this, [this] { channel_boxes_edited(); });

    system_colors_panel_ = new QWidget(this);
    system_colors_panel_->setGeometry(317, 212, 130, 99);
    etched_rule(system_colors_panel_, 0, 11, 128);
    system_colors_heading_ = label(system_colors_panel_, 11, 5);
    system_colors_heading_->setAutoFillBackground(true);
    static constexpr int kColumns[] = {2, 21, 39, 57, 75, 93, 111};
    static constexpr int kRows[] = {22, 38, 54, 70, 86};
    for (int i = 0; i < 35; ++i) {
        auto* swatch = new PaletteSurface(system_colors_panel_);
        swatch->setObjectName(QStringLiteral("system_swatches[%1]").arg(i));
        swatch->setGeometry(kColumns[i % 7], kRows[i / 7], 15, 13);
        connect(swatch, &PaletteSurface::clicked, this, [this, i] { system_color_clicked(i); });
        system_swatches_[i] = swatch;
    }

    // The bottom row: hex box, eyedropper, recent colours.
    hex_caption_ = label(this, 10, 324);
    hex_edit_ = new QLineEdit(this);
    hex_edit_->setObjectName(QStringLiteral("hex_edit"));
    hex_edit_->setGeometry(40, 320, 64, 20);
    hex_edit_->setMaxLength(16);
    connect(hex_edit_, &QLineEdit::textEdited, this, &ColorPicker::hex_edited);
    connect(hex_edit_, &QLineEdit::editingFinished, this, [this] {
        if (hex_valid_) // a valid colour is written back in its full form
            hex_edit_->setText(hex_color_text(shown_color()));
    });
    pick_button_ = new QPushButton(this);
    pick_button_->setObjectName(QStringLiteral("pick_button"));
    pick_button_->setGeometry(110, 319, 62, 23);
    pick_button_->setAutoDefault(false);
    pick_button_->setVisible(bool(link_.preview_pixel));
    connect(pick_button_, &QPushButton::clicked, this, &ColorPicker::start_picking);
    recent_caption_ = label(this, 184, 324);
    for (int i = 0; i < kRecentColorCount; ++i) {
        auto* swatch = new PaletteSurface(this);
        swatch->setObjectName(QStringLiteral("recent_swatches[%1]").arg(i));
        connect(swatch, &PaletteSurface::clicked, this, [this, i] {
            if (i < recent_.size())
                show_color(recent_[i]);
        });
        recent_swatches_[i] = swatch;
    }
}

void ColorPicker::set_texts() {
    const auto translate = [this](const char* context, const char* source_text) {
        return translated_text(language_, context, source_text);
    };
    setWindowTitle(translate("ColorPicker", "Color Palette"));
    select_caption_->setText(translate("ColorPicker", "Select Color:"));
    info_heading_->setText(translate("ColorPicker", "  Color Information  "));
    system_colors_heading_->setText(translate("ColorPicker", "  System Colors  "));
    red_caption_->setText(translate("ColorPicker", "Red:"));
    green_caption_->setText(translate("ColorPicker", "Green:"));
    blue_caption_->setText(translate("ColorPicker", "Blue:"));
    red_edit_->setToolTip(translate("ColorPicker", "Red"));
    green_edit_->setToolTip(translate("ColorPicker", "Green"));
    blue_edit_->setToolTip(translate("ColorPicker", "Blue"));
    ok_button_->setText(translate("ColorPicker", "Ok"));
    cancel_button_->setText(translate("ColorPicker", "Cancel"));
    hex_caption_->setText(translate("ColorPicker", "Hex:"));
    hex_edit_->setToolTip(translate("ColorPicker", "Type A Colour As #RRGGBB"));
    pick_button_->setText(translate("ColorPicker", "Pick"));
    pick_button_->setToolTip(
        translate("ColorPicker", "Take The Colour Of A Point Of The Preview (Escape Cancels)"));
    recent_caption_->setText(translate("ColorPicker", "Recent:"));
    for (QLabel* l : {select_caption_, info_heading_, system_colors_heading_, red_caption_, green_caption_,
                      blue_caption_, hex_caption_, recent_caption_})
        l->adjustSize();
    // The recent swatches follow their caption, whose width depends on the language.
    const int first_x = recent_caption_->x() + recent_caption_->width() + 6;
    for (int i = 0; i < kRecentColorCount; ++i)
        recent_swatches_[i]->setGeometry(first_x + i * 18, 323, 15, 13);
}

void ColorPicker::show_recent_colors() {
    recent_ = recent_colors();
    for (int i = 0; i < kRecentColorCount; ++i) {
        PaletteSurface* swatch = recent_swatches_[i];
        // A slot without a colour yet is an empty sunken box that does nothing.
        swatch->setEnabled(i < recent_.size());
        swatch->set_picture(i < recent_.size() ? filled_picture(swatch->contentsRect().size(),
                                                                to_qrgb(unpack_rgb(recent_[i])))
                                               : QImage());
    }
}

void ColorPicker::open_for(QWidget& main_window, PackedRgb old_color) {
    old_color_ = old_color;
    confirmed_ = false;
    chosen_.reset();
    system_colors_ = system_colors();
    for (int i = 0; i < 35; ++i)
        system_swatches_[i]->set_picture(
            filled_picture(system_swatches_[i]->contentsRect().size(), qrgb_of(system_colors_[i])));
    hue_marker_->move(hue_marker_->x(), hue_strip_->y()); // the marker starts at the strip's top
    show_recent_colors();
    set_hex_valid(true);

    open_dialog(main_window, *this, DialogFrame::NoCloseBox);

    // With the pick point at the top-right corner the pick colour is the old colour itself.
    pick_point_ = QPoint(255, 0);
    draw_field_towards(unpack_rgb(old_color));
}

std::optional<PackedRgb> ColorPicker::run(QWidget& main_window, PackedRgb old_color) {
    open_for(main_window, old_color);
    // Ok ends the wait; so does anything that hides the dialog (Cancel, Escape), as a cancel.
    if (!confirmed_ && isVisible()) {
        QEventLoop loop;
        wait_loop_ = &loop;
        waiting_ = true;
        loop.exec();
        waiting_ = false;
        wait_loop_ = nullptr;
    }
    close();
    if (!confirmed_)
        return std::nullopt;
    return chosen_;
}

void ColorPicker::hideEvent(QHideEvent* event) {
    stop_picking();
    QDialog::hideEvent(event);
    end_wait();
}

// ---- eyedropper ----------------------------------------------------------------------------

void ColorPicker::start_picking() {
    if (!link_.preview_pixel || picking_)
        return;
    picking_ = true;
    // Every click and key comes here until the pick ends, wherever the pointer is. The filter,
    // installed last, sees the keys before the dialog's own Escape handling does.
    grabMouse(Qt::CrossCursor);
    grabKeyboard();
    installEventFilter(this);
}

void ColorPicker::stop_picking() {
    if (!picking_)
        return;
    picking_ = false;
    removeEventFilter(this);
    releaseKeyboard();
    releaseMouse();
}

void ColorPicker::mousePressEvent(QMouseEvent* event) {
    if (!picking_) {
        QDialog::mousePressEvent(event);
        return;
    }
    event->accept();
    stop_picking();
    if (event->button() != Qt::LeftButton)
        return;
    if (const std::optional<QRgb> pixel = link_.preview_pixel(event->globalPosition().toPoint()))
        show_color(from_qrgb(*pixel));
}

bool ColorPicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched != this || !picking_ || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    // While picking, Escape ends the pick only (the palette stays open); other keys do nothing.
    if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        stop_picking();
    return true;
}

void ColorPicker::end_wait() {
    if (wait_loop_)
        wait_loop_->quit();
}

void ColorPicker::draw_field_towards(Rgb hue) {
    hue_ = hue;
    draw_field(canvas_, hue);
    shown_field_ = QImage(); // the whole field changed: the shown picture is made anew
    shown_marker_.reset();
    move_pick_point();
}

void ColorPicker::move_pick_point_to(QPoint at) {
    pick_point_ = at;
    move_pick_point();
}

void ColorPicker::move_pick_point() {
    pick_point_ = QPoint(std::clamp(pick_point_.x(), 0, kFieldSize - 1),
                         std::clamp(pick_point_.y(), 0, kFieldSize - 1));

    // The marker is a circle of radius 3 that inverts whatever lies under it. During a drag only
    // the marker's neighbourhood is redrawn: the surface lets go of the shown picture first, so
    // that it is changed in place instead of copied whole at every move.
    field_->set_picture(QImage());
    {
        if (shown_field_.isNull())
            shown_field_ = canvas_.copy();
        QPainter painter(&shown_field_);
        if (shown_marker_) {
            const QRect around(*shown_marker_ - QPoint(5, 5), QSize(11, 11));
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(around.topLeft(), canvas_, around);
        }
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        painter.setPen(Qt::black);
        painter.drawEllipse(pick_point_, 3, 3);
    }
    shown_marker_ = pick_point_;
    field_->set_picture(shown_field_);

    show_pick_color();
}

PackedRgb ColorPicker::shown_color() const {
    return pack_rgb({palette_channel(red_edit_->text()), palette_channel(green_edit_->text()),
                     palette_channel(blue_edit_->text())});
}

void ColorPicker::show_pick_color() {
    const QRgb pick = canvas_.pixel(pick_point_);
    red_edit_->setText(QString::number(qRed(pick)));
    green_edit_->setText(QString::number(qGreen(pick)));
    blue_edit_->setText(QString::number(qBlue(pick)));
    if (!typing_hex_) {
        hex_edit_->setText(hex_color_text(from_qrgb(pick)));
        set_hex_valid(true);
    }

    show_in_swatch(from_qrgb(pick));
    emit color_shown(from_qrgb(pick));
}

void ColorPicker::show_in_swatch(PackedRgb color) {
    // New colour on top, old colour below.
    const QSize size = comparison_swatch_->contentsRect().size();
    QImage swatch = filled_picture(size, qrgb_of(old_color_));
    {
        QPainter painter(&swatch);
        painter.fillRect(QRect(0, 0, size.width(), kSwatchSplit), QColor(qrgb_of(color)));
    }
    comparison_swatch_->set_picture(swatch);
}

void ColorPicker::channel_boxes_edited() {
    // Typed channels: the swatch and the hex box follow; the field stays as it is.
    const PackedRgb color = shown_color();
    show_in_swatch(color);
    hex_edit_->setText(hex_color_text(color));
    set_hex_valid(true);
    emit color_shown(color);
}

void ColorPicker::hex_edited(const QString& text) {
    const std::optional<Rgb> rgb = parse_hex_color(text);
    set_hex_valid(rgb.has_value());
    if (!rgb)
        return; // shown as invalid; the colour stays
    typing_hex_ = true;
    show_color(pack_rgb(*rgb));
    typing_hex_ = false;
}

void ColorPicker::set_hex_valid(bool valid) {
    if (valid == hex_valid_)
        return; // a new palette is set only when the look changes: it is costly during a drag
    hex_valid_ = valid;
    QPalette palette = hex_edit_->palette();
    palette.setColor(QPalette::Text,
                     valid ? QGuiApplication::palette().color(QPalette::Text) : QColor(Qt::red));
    hex_edit_->setPalette(palette);
}

void ColorPicker::show_color(PackedRgb color) {
    pick_point_ = QPoint(255, 0);
    draw_field_towards(unpack_rgb(color));
}

void ColorPicker::move_hue_marker(int y) {
    hue_marker_->move(hue_marker_->x(), hue_strip_->y() + y - 2);
}

void ColorPicker::strip_released(QPoint at) {
    if (at.y() < 0 || at.y() >= kHueStripHeight)
        return; // released above or below the strip: nothing changes
    draw_field_towards(hue_strip_color(at.y()));
}

void ColorPicker::system_color_clicked(int index) {
    show_color(system_colors_[index]);
}

void ColorPicker::ok_clicked() {
    chosen_ = shown_color();
    remember_recent_color(*chosen_);
    confirmed_ = true;
    end_wait();
}

std::optional<PackedRgb> choose_color(QWidget& main_window, Platform& platform, Language language,
                                      PackedRgb old_color, PaletteLink link) {
    const std::function<void(PackedRgb)> shown = link.color_shown;
    ColorPicker picker(platform, language, std::move(link));
    if (shown)
        QObject::connect(&picker, &ColorPicker::color_shown, &picker, shown);
    return picker.run(main_window, old_color);
}
