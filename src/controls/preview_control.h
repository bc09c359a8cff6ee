// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/packed_rgb.h"

#include <QFont>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <vector>

// The shared model of the preview controls: a persistent surface with a back colour, child
// elements (sub-surfaces, captions, one-pixel border lines) painted over it, background capture
// with constant-alpha blending, fonts, fixed sizes and mouse events routed to the element under
// the pointer.

// ---- colours and units -------------------------------------------------------------------------

// The system's window-text colour, the default of every border_dark.
inline constexpr PackedRgb kSystemWindowText = 0x80000008u;
// The default of every border_bright: the game's grey-green light edge.
inline constexpr PackedRgb kDefaultBorderBright = 0x95AAA0;

// Fixed sizes are defined in twips; the pixel figures assume 15 twips per pixel (96 dpi).
inline constexpr int kTwipsPerPixel = 15;
// Twips to pixels, rounded to the nearest pixel as the game's layouts place controls.
constexpr int twips_to_pixels(int twips) {
    return (twips + (twips >= 0 ? kTwipsPerPixel / 2 : -kTwipsPerPixel / 2)) / kTwipsPerPixel;
}

// ---- surface references -------------------------------------------------------------------------

class PreviewControl;

// A reference to a drawing surface, used as the source of a background capture: a control's
// surface (surface_ref) or any picture owned by an object (the preview's background). It turns
// invalid when its owner is destroyed; an invalid reference yields no image.
class SurfaceRef {
public:
    SurfaceRef() = default;
    // A picture owned by `owner`; `image` must live as long as the owner.
    SurfaceRef(const QObject* owner, const QImage* image) : owner_(owner), image_(image) {}

    // The surface's current pixels, or nullptr when the reference is empty or its owner is gone.
    const QImage* image() const;
    bool valid() const { return image() != nullptr; }

private:
    friend class PreviewControl;
    QPointer<const QObject> owner_;
    const QImage* image_ = nullptr;
    const PreviewControl* control_ = nullptr; // set for a control's surface
};

// The background capture a self-repainting control was last given, kept so that the control can
// blend the same picture again whenever it repaints itself.
struct RememberedCapture {
    SurfaceRef source;
    QPoint at; // the source point behind the control's top-left corner
    int amount = 0;

    // Blends the source from `at` + `offset` into `target_rect` of `target` with constant alpha
    // `amount`; nothing when there is no source (any more).
    void blend_into(QImage& target, const QRect& target_rect, QPoint offset = {}) const;
};

// The value range of the progress bar, the slider and the scroll bar: the minimum is always 0
// (a new minimum is accepted and ignored), the maximum never below it, the value kept between.
template <typename T> struct ValueRange {
    T min = 0, max = 10, value = 0;

    void set_minimum(T) {
        min = 0;
        value = std::max(value, min);
    }
    void set_maximum(T new_max) {
        max = std::max(new_max, min);
        value = std::min(value, max);
    }
    void set_value(T new_value) { value = std::clamp(new_value, min, max); }
};

// ---- child elements ----------------------------------------------------------------------------

// A one-pixel line (a rectangle one pixel wide or high) in its own colour.
struct BorderLine {
    QRect rect;
    PackedRgb color = 0;
    bool visible = true;
};

// The four edge lines of a rectangular element. Top row y = 0 and bottom row y = H - 1 run across
// the whole width; the left column x = 0 and the right column x = W - 1 run from y = 0 (the right
// one from `right_from_y`) to y = H - 2. They paint in the order top, left, bottom, right, so the
// bottom row owns the bottom-left corner and the right column the top-right one (unless it starts
// lower).
struct Border3D {
    BorderLine top, left, bottom, right;
    int right_from_y = 0;

    void place(const QRect& element);
    // Top and left in `top_left`, bottom and right in `bottom_right`.
    void set_colors(PackedRgb top_left, PackedRgb bottom_right);
    void set_visible(bool visible);
};

// A text (or a Marlett glyph) drawn with a transparent background, clipped to its rectangle.
struct CaptionElement {
    enum class Kind { Text, MarlettGlyph };

    int id = 0; // element id for mouse routing
    QRect rect;
    QString text;
    PackedRgb color = 0;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    Kind kind = Kind::Text;
    bool visible = true;
    bool takes_mouse = true;
    bool follows_font = true; // takes the control's font on every font change
};

// A rectangular child with its own persistent image, back colour, border lines and captions
// (which use the sub-surface's coordinates). It hides the part of the surface beneath it.
struct SubSurface {
    enum class Mouse { Own, ToBody, None };

    int id = 0;
    QRect rect;
    QImage image;
    PackedRgb back = 0;
    bool visible = true;
    Mouse mouse = Mouse::Own;
    std::vector<BorderLine*> lines;
    std::vector<CaptionElement*> captions;

    void clear();
    // Moves and resizes; the image keeps its top-left part, new area in the back colour.
    void set_geometry(const QRect& new_rect);
    // Clears, then blends the source rectangle at `from` into (inset, inset) with size
    // (width - 2 * inset) x (height - 2 * inset).
    void capture(const SurfaceRef& source, QPoint from, int amount, int inset);
};

// ---- mouse events ------------------------------------------------------------------------------

// A mouse action on a preview control, as its signals report it.
struct PreviewMouseEvent {
    // The button pressed or released; on moves, the buttons held. Left, right and middle only.
    Qt::MouseButtons buttons;
    // Shift, Control and Alt only.
    Qt::KeyboardModifiers modifiers;
    // Relative to the top-left corner of the element the action happened on, in whole pixels.
    QPoint pos;
};

// ---- the control base ----------------------------------------------------------------------------

class PreviewControl : public QWidget {
    Q_OBJECT
public:
    explicit PreviewControl(QWidget* parent = nullptr);

    // ---- surface and background
    PackedRgb back_color() const { return back_; }
    // Sets the back colour and clears the surface to it.
    virtual void set_back_color(PackedRgb color);
    // The control's surface as a capture source for a control lying over it.
    SurfaceRef surface_ref() const;
    // Clears the surface to the back colour and blends the source rectangle at (x, y) into it at
    // (inset, inset), W - 2 * inset wide and H - 2 * inset high, with constant alpha `amount`.
    virtual void capture_background(const SurfaceRef& source, int x, int y, int amount);
    // The surface as it is now (pending repaints done).
    const QImage& surface() const;
    // The inset of the background capture (0 or 1).
    int capture_inset() const { return inset_; }

    // ---- the two border colours: the light edge and the dark edge of the control's 3D borders
    PackedRgb border_bright() const { return border_bright_; }
    void set_border_bright(PackedRgb color) { set_border_colors(color, border_dark_); }
    PackedRgb border_dark() const { return border_dark_; }
    void set_border_dark(PackedRgb color) { set_border_colors(border_bright_, color); }
    void set_border_colors(PackedRgb bright, PackedRgb dark);

    // Element rectangles in control coordinates, for the window and for tests (empty: unknown).
    QRect element_rect(int element) const;

    // Moving and resizing apply the size rules at once, also while the control is hidden (a
    // hidden widget gets its resize event only when shown).
    void resize(const QSize& size);
    void resize(int w, int h) { resize(QSize(w, h)); }
    void setGeometry(const QRect& rect);
    void setGeometry(int x, int y, int w, int h) { setGeometry(QRect(x, y, w, h)); }

signals:
    void clicked();
    void double_clicked();
    void pressed(const PreviewMouseEvent& event);
    void moved(const PreviewMouseEvent& event);
    void released(const PreviewMouseEvent& event);

protected:
    enum class MouseAction { Down, Move, Up, Click, DoubleClick };
    static constexpr int kBody = 0;

    // Elements paint in the order registered: the surface, its border lines, the sub-surfaces
    // (each with its own lines and captions), then the captions.
    void add_line(BorderLine& line) { lines_.push_back(&line); }
    void add_border(Border3D& border);
    void add_caption(CaptionElement& caption);
    void add_sub_surface(SubSurface& sub) { subs_.push_back(&sub); }

    // Places the elements for the control's size `size` (already snapped).
    virtual void layout(QSize size) { Q_UNUSED(size); }
    // The size the control keeps when asked for `requested` (beyond Qt's minimum and maximum).
    virtual QSize snapped_size(QSize requested) const { return requested; }
    // Runs after a font change, once the text captions have the new font.
    virtual void fonts_changed() {}
    // Runs after a border colour was set, to recolour the border lines drawn with them.
    virtual void border_colors_changed() {}
    // Brings the surface up to date after request_repaint (for self-repainting controls).
    virtual void repaint_surface() {}
    // Brings sub-surfaces drawn by the control up to date before they are shown or read.
    virtual void repaint_elements() {}
    // Handles a mouse action on an element; the default raises the body's events.
    virtual void on_mouse(MouseAction action, int element, const PreviewMouseEvent& args);
    // Whether a double click on `element` raises double_clicked (otherwise it counts as a press).
    virtual bool takes_double_click(int element) const {
        Q_UNUSED(element);
        return false;
    }

    // Raises clicked, double_clicked, pressed, moved or released for `action`.
    void raise(MouseAction action, const PreviewMouseEvent& args);

    // The surface for drawing on, with a pending clearing done.
    QImage& body();
    // Clears the surface to the back colour (done when it is next used).
    void clear_body();
    // Clears the surface and blends the source at (x, y) into it at (inset, inset) now.
    void capture_body(const SurfaceRef& source, int x, int y, int amount, int inset);
    // Marks the surface for repaint_surface() before it is next shown or read.
    void request_repaint();
    // Cancels a pending repaint (a capture that follows makes it moot).
    void drop_pending_repaint() { repaint_pending_ = false; }
    // Applies the size rules and the layout when the size changed since the last layout.
    void ensure_layout();
    // Vertical centring of a caption and its shadow on a surface `height` high: when the
    // surface is higher than the caption element, the caption's top becomes height / 2 - T / 2
    // rounded down, with T the caption font's line height; the shadow's is one more.
    void layout_caption(CaptionElement& caption, CaptionElement* shadow, int height);
    // Draws a text caption's text in `painter` (already clipped by the caller).
    static void draw_caption(QPainter& painter, const CaptionElement& caption, QPoint offset);

    int inset_ = 0;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    struct Hit {
        int element = kBody;
        QPoint origin; // the element's top-left corner in control coordinates
    };
    Hit hit_test(QPoint pos) const;
    QPoint element_origin(int element) const;
    PreviewMouseEvent args_for(const QMouseEvent* event, int element, Qt::MouseButtons buttons) const;
    void press(QMouseEvent* event, bool double_click);
    void flush() const;
    // Gives the surface the laid-out size (its pixels undefined when it is made anew).
    void make_surface();

    PackedRgb back_ = 0;
    PackedRgb border_bright_ = kDefaultBorderBright;
    PackedRgb border_dark_ = kSystemWindowText;
    QImage surface_;
    // The surface is all in the back colour (cleared, or never drawn on) and is filled, or made,
    // only when it is next used: a control painted before its first capture costs no memory.
    bool clear_pending_ = true;
    bool repaint_pending_ = false;
    QSize laid_out_size_{-1, -1};
    bool in_layout_ = false;

    std::vector<BorderLine*> lines_;
    std::vector<CaptionElement*> captions_;
    std::vector<SubSurface*> subs_;

    int captured_element_ = -1;     // the element that got the press, while a button is held
    bool press_was_double_ = false; // the press was the second of a double click
};

// A control whose caption is drawn twice: the caption and, beneath it, a black shadow one pixel
// to the right and below (PreviewPanel, PreviewButton, PreviewLabel, PreviewCheckBox, PreviewRadioButton,
// PreviewComboBox).
class CaptionedControl : public PreviewControl {
    Q_OBJECT
public:
    explicit CaptionedControl(QWidget* parent = nullptr);

    bool drop_shadow() const { return shadow_.visible; }
    void set_drop_shadow(bool on);

    // The caption (and its shadow) as a text, set anew with the control laid out for it.
    QString caption() const { return caption_.text; }
    void set_caption(const QString& text);

protected:
    // Sets the text of caption and shadow alike.
    void set_caption_text(const QString& text);
    QString caption_text() const { return caption_.text; }

    CaptionElement shadow_; // registered before the caption: it lies beneath
    CaptionElement caption_;
};
