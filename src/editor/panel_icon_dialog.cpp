/*
 * Lets the player choose the panel icon: either the default icon or a picture file shrunk to an
 * icon, shown opaque or with one colour keyed out, and previewed on a panel lying on a copy of the
 * game's menu background. A loaded file goes into the hidden user_picture_, and take_user_picture
 * or take_default_icon copy an icon into working_icon_. refresh_preview then rebuilds keyed_icon_
 * when Transparent is chosen, and hands icon_source() to the preview panel. show_for opens the
 * dialog and copies the menu panel's look. Save writes icon_source() into the game folder,
 * re-enables the main window and calls on_saved_; Cancel only re-enables the window and closes.
 */
#include "editor/panel_icon_dialog.h"

#include "controls/preview_panel.h"
#include "images/panel_icon.h"
#include "images/picture_box.h"
#include "images/tga_writer.h"
#include "platform/dialog_convention.h"
#include "platform/game_paths.h"
#include "platform/platform.h"
#include "scheme/scheme_session.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A frame without caption as the classic dialogs draw it: an etched rectangle
// whose top edge lies half a text line below the frame's top.
class EtchedFrame : public QWidget {
public:
    EtchedFrame(const QRect& geometry, QWidget* parent) : QWidget(parent) { setGeometry(geometry); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The top edge drops by half the font's height, so with a 13-pixel font the box starts at
        // y 6, level with the middle of a first text line.
        const QRect box = rect().adjusted(0, QFontMetrics(font()).height() / 2, -1, -1);
        // The Light rectangle is offset by one pixel and the Mid one is drawn over it, which
        // leaves a light line inside and below each dark edge.
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(box.adjusted(1, 1, 0, 0));
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
};

// Places a PictureBox at the corner of `geometry`, with `geometry`'s size as its outer size and
// the given border width.
PictureBox* picture(const QRect& geometry, QWidget* parent, int border = 0) {
    auto* box = new PictureBox(parent);
    box->set_border_width(border);
    box->move(geometry.topLeft());
    box->set_outer_size(geometry.size());
    return box;
}

// PackedRgb keeps red in the low byte, green in the next and blue in the third; for example 76 |
// 88<<8 | 68<<16 gives qRgb(76, 88, 68).
QRgb to_rgb(PackedRgb color) {
    return qRgb(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

// The reverse of to_rgb; the alpha is dropped.
PackedRgb from_qcolor(QRgb rgb) {
    return PackedRgb(qRed(rgb)) | PackedRgb(qGreen(rgb)) << 8 | PackedRgb(qBlue(rgb)) << 16;
}

// The dialog's panel takes the preview panel's colours; system colours are
// resolved first.
QRgb panel_back(const PreviewPanel& panel) {
    return to_qcolor(panel.back_color()).rgb();
}

} // namespace

// The dialog is a parentless top-level widget. on_saved may be empty.
PanelIconDialog::PanelIconDialog(SchemeSession& session, QWidget& main_window, std::function<void()> on_saved)
    : QWidget(nullptr), session_(session), main_window_(main_window), on_saved_(std::move(on_saved)) {
    setObjectName(QStringLiteral("panel_icon_dialog"));
    setFont(main_window.font());
    resize(380, 280);

    icon_source_frame_ = new EtchedFrame(QRect(4, -2, 372, 66), this);
    default_icon_option_ = new QRadioButton(icon_source_frame_);
    default_icon_option_->setGeometry(6, 14, 170, 18);
    custom_icon_option_ = new QRadioButton(icon_source_frame_);
    custom_icon_option_->setGeometry(6, 35, 75, 18);
    picture_path_ = new QLineEdit(icon_source_frame_);
    picture_path_->setGeometry(84, 36, 249, 19);
    picture_path_->setReadOnly(true);
    browse_button_ = new QPushButton(QStringLiteral("..."), icon_source_frame_);
    browse_button_->setGeometry(336, 37, 19, 18);

    preview_frame_ = new EtchedFrame(QRect(4, 63, 372, 182), this);
    // With its 2-pixel border, the inside of this picture is 186x153, the size of the part of the
    // background that show_for copies into it.
    background_copy_ = picture(QRect(9, 15, 190, 157), preview_frame_, 2);
    background_copy_->set_back_color(Qt::black);
    background_copy_->clear();
    preview_panel_ = new PreviewPanel(background_copy_);
    // 67 is the menu preview panel's x of 109 less the 42 that show_for skips in the background.
    preview_panel_->setGeometry(67 + 2, 52 + 2, 120,
                                102); // inside the picture's border
    preview_panel_->set_title(QStringLiteral("Panel"));
    preview_panel_->show_close_box(false);
    QFont panel_font = preview_panel_->font();
    panel_font.setFamily(QStringLiteral("MS Sans Serif"));
    panel_font.setPointSizeF(8.25);
    preview_panel_->setFont(panel_font);
    opaque_option_ = new QRadioButton(preview_frame_);
    opaque_option_->setGeometry(211, 24, 129, 19);
    transparent_option_ = new QRadioButton(preview_frame_);
    transparent_option_->setGeometry(211, 48, 131, 19);

    transparent_color_frame_ = new EtchedFrame(QRect(228, 66, 110, 94), preview_frame_);
    transparent_color_caption_ = new QLabel(transparent_color_frame_);
    transparent_color_caption_->setGeometry(5, 15, 102, 18);
    transparent_color_swatch_ = picture(QRect(6, 34, 41, 21), transparent_color_frame_, 2);
    pick_color_toggle_ = new QPushButton(transparent_color_frame_);
    pick_color_toggle_->setGeometry(50, 36, 51, 18);
    pick_color_toggle_->setCheckable(true);
    // Mouse tracking lets moves reach eventFilter without a button held, so the swatch follows the
    // pointer while PICK is down.
    working_icon_ = picture(QRect(44, 67, 16, 16), transparent_color_frame_);
    working_icon_->setMouseTracking(true);
    working_icon_->installEventFilter(this);

    cancel_button_ = new QPushButton(this);
    cancel_button_->setGeometry(228, 251, 73, 23);
    save_button_ = new QPushButton(this);
    save_button_->setGeometry(302, 251, 73, 23);

    // Hidden pictures: the default icon, the user's picture and the icon with its
    // colour replaced.
    default_icon_ = picture(QRect(0, 0, 16, 16), this);
    // The working icon is always copied from this picture, never drawn on it, so returning to
    // Default restores the original.
    default_icon_->surface() = panel_icon::default_icon();
    user_picture_ = picture(QRect(0, 0, 16, 16), this);
    keyed_icon_ = picture(QRect(0, 0, 16, 16), this);
    // These three pictures only hold images; they are never shown.
    for (PictureBox* hidden : {default_icon_, user_picture_, keyed_icon_})
        hidden->hide();

    // Every opening starts from Default, Opaque, no file and the toggle up.
    default_icon_option_->setChecked(true);
    picture_path_->setEnabled(false);
    browse_button_->setEnabled(false);
    opaque_option_->setChecked(true);
    transparent_color_frame_->setEnabled(false);
    // This colour is replaced straight away: take_default_icon at the end of the constructor sets
    // the colour of the icon's pixel at (0,0).
    set_transparent_color(PackedRgb(76) | PackedRgb(88) << 8 | PackedRgb(68) << 16);

    // clicked fires only on the player's clicks, not on setChecked, so the initial checks above
    // load nothing.
    connect(default_icon_option_, &QRadioButton::clicked, this, [this] { icon_source_chosen(false); });
    connect(opaque_option_, &QRadioButton::clicked, this, [this] { transparency_mode_chosen(false); });
    connect(custom_icon_option_, &QRadioButton::clicked, this, [this] { icon_source_chosen(true); });
    connect(transparent_option_, &QRadioButton::clicked, this, [this] { transparency_mode_chosen(true); });
    connect(browse_button_, &QPushButton::clicked, this, &PanelIconDialog::browse_for_picture);
    connect(cancel_button_, &QPushButton::clicked, this, &PanelIconDialog::cancel);
    connect(save_button_, &QPushButton::clicked, this, &PanelIconDialog::save_icon);

    set_texts();
    take_default_icon();
}

void PanelIconDialog::set_texts() {
    setWindowTitle(session_.translate("PanelIconDialog", "Change Panels Icon"));
    default_icon_option_->setText(session_.translate("PanelIconDialog", "Default"));
    custom_icon_option_->setText(session_.translate("PanelIconDialog", "Custom"));
    opaque_option_->setText(session_.translate("PanelIconDialog", "Opaque"));
    transparent_option_->setText(session_.translate("PanelIconDialog", "Transparent"));
    transparent_color_caption_->setText(session_.translate("PanelIconDialog", "Transparent Color"));
    pick_color_toggle_->setText(session_.translate("PanelIconDialog", "PICK"));
    cancel_button_->setText(session_.translate("PanelIconDialog", "Cancel"));
    save_button_->setText(session_.translate("PanelIconDialog", "Save"));
}

void PanelIconDialog::show_for(const QImage& background, const PreviewPanel& menu_panel) {
    // open_dialog comes before the drawing, and each opening redraws the copy from the current
    // background.
    open_dialog(main_window_, *this, DialogFrame::NoCloseBox);

    // Both panels stand on the same part of the game's background: the dialog's
    // at (67, 52) of its copy, the preview's at (109, 52).
    background_copy_->clear();
    {
        QPainter painter(&background_copy_->surface());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // The Source mode copies the pixels as they are instead of blending them. The background's
        // x 42 lands at x 0, so the dialog's panel at 67 covers the same pixels as the preview's
        // panel at 109. Any part the background does not reach stays black from clear().
        painter.drawImage(QPoint(0, 0), background, QRect(42, 0, 186, 153));
    }
    background_copy_->update();

    // The panel takes the scheme's look from the menu preview. Its back colour is also the colour
    // that panel_back gives refresh_preview for keying.
    preview_panel_->set_back_color(menu_panel.back_color());
    preview_panel_->set_fore_color(menu_panel.fore_color());
    preview_panel_->setFont(menu_panel.font());
    preview_panel_->set_border_dark(menu_panel.border_dark());
    preview_panel_->set_border_bright(menu_panel.border_bright());
    preview_panel_->set_drop_shadow(menu_panel.drop_shadow());
    refresh_preview();
}

const PictureBox& PanelIconDialog::icon_source() const {
    return transparent_option_->isChecked() ? *keyed_icon_ : *working_icon_;
}

void PanelIconDialog::set_transparent_color(PackedRgb color) {
    transparent_ = color;
    // The swatch shows the colour by clearing itself to it as its back colour.
    transparent_color_swatch_->set_back_color(QColor(to_rgb(color)));
    transparent_color_swatch_->clear();
}

void PanelIconDialog::take_default_icon() {
    // copy() keeps the default icon's pixels apart from the working icon's; a plain QImage
    // assignment would share them.
    working_icon_->surface() = default_icon_->surface().copy();
    working_icon_->update();
    // The icon's top-left pixel is proposed as the transparent colour.
    set_transparent_color(from_qcolor(working_icon_->surface().pixel(0, 0)));
    refresh_preview();
}

void PanelIconDialog::take_user_picture() {
    // The working icon is the user's picture shrunk, and the transparent colour is reset from its
    // corner just as for the default icon.
    working_icon_->surface() = panel_icon::shrink_to_icon(user_picture_->surface());
    working_icon_->update();
    set_transparent_color(from_qcolor(working_icon_->surface().pixel(0, 0)));
    refresh_preview();
}

void PanelIconDialog::refresh_preview() {
    if (transparent_option_->isChecked()) {
        // keyed_icon_ is rebuilt from working_icon_, transparent_ and the panel's resolved back
        // colour. A change of icon, colour or mode therefore shows only after the next
        // refresh_preview.
        keyed_icon_->surface() = panel_icon::replace_colour(working_icon_->surface(), to_rgb(transparent_),
                                                            panel_back(*preview_panel_));
        keyed_icon_->update();
    }
    const PictureBox& source = icon_source();
    preview_panel_->set_icon(SurfaceRef(&source, &source.surface()));
}

bool PanelIconDialog::load_picture(const QString& path) {
    // Qt's readers take BMP, JPEG and ICO (and what else they know); their
    // allocation limit keeps a picture that claims an enormous size from taking
    // all memory. The bytes come through the platform's reader, which reads
    // regular files only.
    const std::optional<QByteArray> bytes = session_.platform().read_bytes(path);
    QImage image;
    if (bytes) {
        QBuffer buffer;
        buffer.setData(*bytes);
        buffer.open(QIODevice::ReadOnly);
        // The file's suffix is passed as the reader's format.
        QImageReader reader(&buffer, QFileInfo(path).suffix().toLatin1());
        reader.setAutoTransform(true);
        image = reader.read();
    }
    if (image.isNull()) {
        session_.show_message(
            session_.translate("PanelIconDialog", "The File \"%1\" Could Not Be Loaded As A Picture.")
                .arg(path));
        return false;
    }
    // The picture is resized to the image's size and filled with its back colour before the image
    // is drawn over it, so see-through parts end up in the back colour.
    user_picture_->set_outer_size(image.size());
    QPainter painter(&user_picture_->surface());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(user_picture_->surface().rect(),
                     user_picture_->back_color()); // under see-through parts
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(QPoint(0, 0), image);
    return true;
}

void PanelIconDialog::icon_source_chosen(bool custom) {
    picture_path_->setEnabled(custom);
    browse_button_->setEnabled(custom);
    if (!custom) {
        take_default_icon();
        return;
    }
    // The picture is loaded only when the path is non-empty and the file exists. Otherwise, or if
    // loading fails, the working icon stays as it was, for example the default.
    const QString name = picture_path_->text().trimmed();
    if (!name.isEmpty() && session_.platform().file_exists(name) && load_picture(name))
        take_user_picture();
}

void PanelIconDialog::browse_for_picture() {
    const QString chosen = session_.platform().open_file_dialog(
        session_.translate("PanelIconDialog", "Pick Any Picture You Like"),
        session_.translate("PanelIconDialog", "Picture Files (*.bmp,*.jpg,*.ico)|*.bmp;*.jpg;*.ico"));
    if (chosen.isEmpty())
        return;
    // Only the last four characters are compared, lower-cased: "a.JPG" passes, but "a.jpeg" is
    // refused.
    const QString extension = chosen.right(4).toLower();
    if (extension != QLatin1String(".bmp") && extension != QLatin1String(".jpg") &&
        extension != QLatin1String(".ico")) {
        session_.show_message(
            session_.translate("PanelIconDialog", "Invalid File Type. You Have To Choose An Image File."));
        return;
    }
    // The field keeps the chosen path even when loading fails. The path is loaded trimmed, as
    // icon_source_chosen does.
    picture_path_->setText(chosen);
    if (load_picture(chosen.trimmed()))
        take_user_picture();
}

void PanelIconDialog::transparency_mode_chosen(bool transparent) {
    transparent_color_frame_->setEnabled(transparent);
    refresh_preview();
}

bool PanelIconDialog::eventFilter(QObject* watched, QEvent* event) {
    // Events are taken only for the working icon while PICK is down; everything else goes on as
    // usual.
    if (watched != working_icon_ || !pick_color_toggle_->isChecked())
        return QWidget::eventFilter(watched, event);
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::MouseButtonPress)
        return QWidget::eventFilter(watched, event);
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    const QImage& icon = working_icon_->surface();
    // A press-and-drag can report points outside the 16x16 icon. These are skipped so that pixel()
    // stays in range.
    if (icon.rect().contains(at))
        set_transparent_color(from_qcolor(icon.pixel(at)));
    // A move only changes the swatch; the preview is rebuilt with the new colour only on the
    // press.
    if (event->type() == QEvent::MouseButtonPress) {
        // The press fixes the colour under the pointer and lets the toggle up.
        pick_color_toggle_->setChecked(false);
        refresh_preview();
    }
    // Returning true keeps the picked events from reaching the working icon itself.
    return true;
}

void PanelIconDialog::cancel() {
    // Nothing is written; the main window is enabled again before the dialog closes.
    main_window_.setEnabled(true);
    close();
}

// The icon goes into the folder of the game named by the settings' executable. On failure the
// player sees that folder's path, and false keeps the dialog open.
bool save_game_icon(SchemeSession& session, const QImage& icon) {
    const QString game = game_folder(session.settings().game_executable);
    if (panel_icon::write_game_icon(session.platform(), game, icon))
        return true;
    session.show_message(session.translate("PanelIconDialog", "Unable To Save The Panel Icon In:\r%1")
                             .arg(native_path(panel_icon::folder_text(game))));
    return false;
}

void PanelIconDialog::save_icon() {
    // The saved icon is the one the preview shows: the keyed icon when Transparent is chosen,
    // otherwise the working icon. On failure the dialog stays open and the main window is left as
    // it is.
    if (!save_game_icon(session_, icon_source().surface()))
        return;
    main_window_.setEnabled(true);
    if (on_saved_)
        on_saved_();
    close();
}
