/*
 * A dialog that picks the game's panel icon. The icon is either the built-in default or a user
 * picture shrunk to 16x16, shown opaque or with one colour swapped for the panel's back colour.
 * Hidden pictures hold the stages: Picture3 the default, Picture4 the user's full picture,
 * Picture6 the swapped-colour version. Picture5 shows the current icon. Each option click rebuilds
 * Picture5, then refresh_preview recomputes Picture6 when needed and hands the chosen source to
 * the preview panel. Save writes that same source through SaveTGA, copies it as the disabled icon,
 * re-enables the main window and runs the reload callback.
 */
#include "images/steam_icon_form.h"

#include "controls/preview_panel.h"
#include "images/panel_icon.h"
#include "images/picture_box.h"
#include "images/save_tga.h"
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
        // The top edge moves down by half a text line. Trimming right and bottom by one keeps the
        // pen inside the widget.
        const QRect box = rect().adjusted(0, QFontMetrics(font()).height() / 2, -1, -1);
        painter.setPen(palette().color(QPalette::Light));
        // The light rectangle, one pixel down-right of the mid one, produces the etched groove.
        painter.drawRect(box.adjusted(1, 1, 0, 0));
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
};

PictureBox* picture(const QRect& geometry, QWidget* parent, int border = 0) {
    auto* box = new PictureBox(parent);
    // The border is set before the size, so set_outer_size syncs the drawing to the area inside
    // the border.
    box->set_border_width(border);
    box->move(geometry.topLeft());
    box->set_outer_size(geometry.size());
    return box;
}

QRgb to_rgb(OleColor color) {
    // OleColor keeps red in the low byte, then green, then blue. For example, 76 | 88<<8 | 68<<16
    // = 0x44584C gives qRgb(76, 88, 68).
    return qRgb(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

OleColor to_ole(QRgb rgb) {
    // The inverse of to_rgb; the alpha byte is dropped.
    return OleColor(qRed(rgb)) | OleColor(qGreen(rgb)) << 8 | OleColor(qBlue(rgb)) << 16;
}

// The dialog's panel takes the preview panel's colours; system colours are
// resolved first.
QRgb panel_back(const PreviewPanel& panel) {
    return to_qcolor(panel.back_color()).rgb();
}

} // namespace

SteamIconForm::SteamIconForm(SchemeSession& session, QWidget& main_window,
                             std::function<void()> load_panel_icon)
    : QWidget(nullptr), session_(session), main_window_(main_window),
      load_the_icon_(std::move(load_panel_icon)) {
    setObjectName(QStringLiteral("SteamIconForm"));
    setFont(main_window.font());
    resize(380, 280);

    Frame1 = new EtchedFrame(QRect(4, -2, 372, 66), this);
    Option1[0] = new QRadioButton(Frame1);
    Option1[0]->setGeometry(6, 14, 170, 18);
    Option1[1] = new QRadioButton(Frame1);
    Option1[1]->setGeometry(6, 35, 75, 18);
    Text1 = new QLineEdit(Frame1);
    Text1->setGeometry(84, 36, 249, 19);
    Text1->setReadOnly(true);
    Command1 = new QPushButton(QStringLiteral("..."), Frame1);
    Command1->setGeometry(336, 37, 19, 18);

    Frame2 = new EtchedFrame(QRect(4, 63, 372, 182), this);
    Picture1 = picture(QRect(9, 15, 190, 157), Frame2, 2);
    // A black back colour plus clear() makes the preview black until show_for paints the
    // background.
    Picture1->set_back_color(Qt::black);
    Picture1->clear();
    elpanel1 = new PreviewPanel(Picture1);
    elpanel1->setGeometry(67 + 2, 52 + 2, 120,
                          102); // inside the picture's border
    elpanel1->set_title(QStringLiteral("Panel"));
    elpanel1->show_close_box(false);
    QFont panel_font = elpanel1->font();
    panel_font.setFamily(QStringLiteral("MS Sans Serif"));
    panel_font.setPointSizeF(8.25);
    elpanel1->setFont(panel_font);
    Option2[0] = new QRadioButton(Frame2);
    Option2[0]->setGeometry(211, 24, 129, 19);
    Option2[1] = new QRadioButton(Frame2);
    Option2[1]->setGeometry(211, 48, 131, 19);

    Frame3 = new EtchedFrame(QRect(228, 66, 110, 94), Frame2);
    Label1 = new QLabel(Frame3);
    Label1->setGeometry(5, 15, 102, 18);
    Picture2 = picture(QRect(6, 34, 41, 21), Frame3, 2);
    Command4 = new QPushButton(Frame3);
    Command4->setGeometry(50, 36, 51, 18);
    Command4->setCheckable(true);
    Picture5 = picture(QRect(44, 67, 16, 16), Frame3);
    // Tracking lets move events reach eventFilter with no button held, so the colour under the
    // pointer follows it while picking.
    Picture5->setMouseTracking(true);
    // Picture5's mouse events go through eventFilter first.
    Picture5->installEventFilter(this);

    Command2 = new QPushButton(this);
    Command2->setGeometry(228, 251, 73, 23);
    Command3 = new QPushButton(this);
    Command3->setGeometry(302, 251, 73, 23);

    // Hidden pictures: the default icon, the user's picture and the icon with its
    // colour replaced.
    Picture3 = picture(QRect(0, 0, 16, 16), this);
    // default_icon is already 16x16 Format_RGB32, the inner size of this borderless picture, so
    // the assignment survives later syncs.
    Picture3->surface() = panel_icon::default_icon();
    Picture4 = picture(QRect(0, 0, 16, 16), this);
    Picture6 = picture(QRect(0, 0, 16, 16), this);
    for (PictureBox* hidden : {Picture3, Picture4, Picture6})
        hidden->hide();

    // Every opening starts from Default, Opaque, no file and the toggle up.
    Option1[0]->setChecked(true);
    Text1->setEnabled(false);
    Command1->setEnabled(false);
    Option2[0]->setChecked(true);
    Frame3->setEnabled(false);
    // The default tile's colour, 76, 88, 68. take_default_icon below replaces it with the icon's
    // top-left pixel.
    set_transparent_color(OleColor(76) | OleColor(88) << 8 | OleColor(68) << 16);

    for (int i = 0; i < 2; ++i) {
        // Each lambda captures its own index: 0 for the first button of a pair, 1 for the second.
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { option1_click(i); });
        connect(Option2[i], &QRadioButton::clicked, this, [this, i] { option2_click(i); });
    }
    connect(Command1, &QPushButton::clicked, this, &SteamIconForm::command1_click);
    connect(Command2, &QPushButton::clicked, this, &SteamIconForm::command2_click);
    connect(Command3, &QPushButton::clicked, this, &SteamIconForm::command3_click);

    set_texts();
    // Option2[0] is already checked here, so refresh_preview skips the colour replacement and
    // shows Picture5.
    take_default_icon();
}

void SteamIconForm::set_texts() {
    setWindowTitle(session_.text("Change Panels Icon", "Cambiar El Icono Del Panel"));
    Option1[0]->setText(session_.text("Default", "Predeterminado"));
    Option1[1]->setText(session_.text("Custom", "Personal"));
    Option2[0]->setText(QStringLiteral("Opaque"));
    Option2[1]->setText(session_.text("Transparent", "Transparente"));
    Label1->setText(session_.text("Transparent Color", "Color Transparente"));
    Command4->setText(session_.text("PICK", "ELEJIR"));
    Command2->setText(session_.text("Cancel", "Cancelar"));
    Command3->setText(session_.text("Save", "Guardar"));
}

void SteamIconForm::show_for(const QImage& background, const PreviewPanel& preview_panel) {
    open_dialog(main_window_, *this, DialogFrame::NoCloseBox);

    // Both panels stand on the same part of the game's background: the dialog's
    // at (67, 52) of its copy, the preview's at (109, 52).
    Picture1->clear();
    {
        QPainter painter(&Picture1->surface());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // Picture1's inner area is 190-4 by 157-4, which is 186x153, matching the copied
        // rectangle. Starting at x 42 puts the dialog's panel at 67 over background x 109, where
        // the preview's panel stands.
        painter.drawImage(QPoint(0, 0), background, QRect(42, 0, 186, 153));
    }
    Picture1->update();

    // Colours are copied before refresh_preview because panel_back reads elpanel1's back colour
    // for the replacement.
    elpanel1->set_back_color(preview_panel.back_color());
    elpanel1->set_fore_color(preview_panel.fore_color());
    elpanel1->setFont(preview_panel.font());
    elpanel1->set_border_dark(preview_panel.border_dark());
    elpanel1->set_border_bright(preview_panel.border_bright());
    elpanel1->set_drop_shadow(preview_panel.drop_shadow());
    refresh_preview();
}

const PictureBox& SteamIconForm::icon_source() const {
    // The preview and Save both use this choice: the swapped-colour icon under Transparent,
    // otherwise the plain one.
    return Option2[1]->isChecked() ? *Picture6 : *Picture5;
}

void SteamIconForm::set_transparent_color(OleColor color) {
    transparent_ = color;
    Picture2->set_back_color(QColor(to_rgb(color)));
    // clear() repaints the swatch in the new colour at once.
    Picture2->clear();
}

void SteamIconForm::take_default_icon() {
    // copy() gives Picture5 its own pixels, so later changes never reach the hidden default.
    Picture5->surface() = Picture3->surface().copy();
    Picture5->update();
    // The icon's top-left pixel becomes the suggested transparent colour.
    set_transparent_color(to_ole(Picture5->surface().pixel(0, 0)));
    refresh_preview();
}

void SteamIconForm::take_user_picture() {
    Picture5->surface() = panel_icon::shrink_to_icon(Picture4->surface());
    Picture5->update();
    set_transparent_color(to_ole(Picture5->surface().pixel(0, 0)));
    refresh_preview();
}

void SteamIconForm::refresh_preview() {
    if (Option2[1]->isChecked()) {
        // Picture6 is rebuilt only while Transparent is checked. Under Opaque it is not shown, so
        // its contents do not matter.
        Picture6->surface() =
            panel_icon::replace_colour(Picture5->surface(), to_rgb(transparent_), panel_back(*elpanel1));
        Picture6->update();
    }
    const PictureBox& source = icon_source();
    elpanel1->set_icon(SurfaceRef(&source, &source.surface()));
}

bool SteamIconForm::load_picture(const QString& path) {
    // Qt's readers take BMP, JPEG and ICO (and what else they know); their
    // allocation limit keeps a picture that claims an enormous size from taking
    // all memory. The bytes come through the platform's reader, which reads
    // regular files only.
    const std::optional<QByteArray> bytes = session_.platform.read_bytes(path);
    QImage image;
    if (bytes) {
        QBuffer buffer;
        buffer.setData(*bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, QFileInfo(path).suffix().toLatin1());
        // Applies the orientation stored in the file, such as EXIF rotation.
        reader.setAutoTransform(true);
        image = reader.read();
    }
    if (image.isNull()) {
        session_.show_message(session_
                                  .text("The File \"%1\" Could Not Be Loaded As A Picture.",
                                        "El Archivo \"%1\" No Se Pudo Cargar Como Imagen.")
                                  .arg(path));
        return false;
    }
    // Picture4 takes the image's own size (no border), so the whole picture fits before shrinking.
    Picture4->set_outer_size(image.size());
    QPainter painter(&Picture4->surface());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(Picture4->surface().rect(),
                     Picture4->back_color()); // under see-through parts
    // SourceOver blends see-through pixels onto the back-colour fill, so the RGB32 drawing holds
    // what they look like over it.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(QPoint(0, 0), image);
    return true;
}

void SteamIconForm::option1_click(int index) {
    const bool custom = index == 1;
    Text1->setEnabled(custom);
    Command1->setEnabled(custom);
    if (!custom) {
        take_default_icon();
        return;
    }
    // Choosing Custom again reloads the file named in the box. With no name, a missing file or a
    // failed load, the current icon stays.
    const QString name = Text1->text().trimmed();
    if (!name.isEmpty() && session_.platform.file_exists(name) && load_picture(name))
        take_user_picture();
}

void SteamIconForm::command1_click() {
    const QString chosen = session_.platform.open_file_dialog(
        session_.text("Pick Any Picture You Like", "Seleccione La Imagen Que Desee"),
        QStringLiteral("Picture Files (*.bmp,*.jpg,*.ico)|*.bmp;*.jpg;*.ico"));
    if (chosen.isEmpty())
        return;
    // Only the last four characters are checked, case-blind: "photo.JPG" passes, while
    // "photo.jpeg" is refused.
    const QString extension = chosen.right(4).toLower();
    if (extension != QLatin1String(".bmp") && extension != QLatin1String(".jpg") &&
        extension != QLatin1String(".ico")) {
        session_.show_message(
            session_.text("Invalid File Type. You Have To Choose An Image File.",
                          "Archivo Inválido. Debe Seleccionar Un Archivo De Imagen Válido."));
        return;
    }
    // The name is shown before loading, so it stays in the box even when the load fails.
    Text1->setText(chosen);
    if (load_picture(chosen.trimmed()))
        take_user_picture();
}

void SteamIconForm::option2_click(int index) {
    // Disabling Frame3 also disables its children, the PICK toggle included, while Opaque is
    // chosen.
    Frame3->setEnabled(index == 1);
    refresh_preview();
}

bool SteamIconForm::eventFilter(QObject* watched, QEvent* event) {
    // Events are taken only on Picture5, and only while the PICK toggle is down.
    if (watched != Picture5 || !Command4->isChecked())
        return QWidget::eventFilter(watched, event);
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::MouseButtonPress)
        return QWidget::eventFilter(watched, event);
    // Picture5 has no border, so widget coordinates are surface pixel coordinates.
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    const QImage& icon = Picture5->surface();
    // A drag that leaves the 16x16 area reports points outside the image, and those are skipped.
    if (icon.rect().contains(at))
        set_transparent_color(to_ole(icon.pixel(at)));
    if (event->type() == QEvent::MouseButtonPress) {
        // The press fixes the colour under the pointer and lets the toggle up.
        Command4->setChecked(false);
        refresh_preview();
    }
    // Returning true stops the event from reaching Picture5, so it emits no pressed or moved
    // signal while picking.
    return true;
}

void SteamIconForm::command2_click() {
    main_window_.setEnabled(true);
    close();
}

void SteamIconForm::command3_click() {
    Platform& platform = session_.platform;
    // The game folder is derived from the executable path stored in the settings.
    const QString game = game_folder(session_.settings().game_executable);
    const QString icon = native_path(panel_icon::icon_path_text(game));
    const QString disabled = native_path(panel_icon::disabled_path_text(game));
    // Each file is replaced as a whole (written beside it, then renamed over it),
    // so a failure leaves the game's icons as they were instead of deleting them
    // first.
    platform.create_folder(native_path(panel_icon::folder_text(game)));
    // The || order means the disabled copy is made only after a successful write. On either
    // failure the message names the folder, and the dialog stays open.
    if (!SaveTGA(platform).SaveTGAinFile(icon, icon_source(), false) || !platform.copy_file(icon, disabled)) {
        session_.show_message(session_
                                  .text("Unable To Save The Panel Icon In:\r%1",
                                        "No Se Pudo Guardar El Icono Del Panel En:\r%1")
                                  .arg(native_path(panel_icon::folder_text(game))));
        return;
    }
    main_window_.setEnabled(true);
    // The callback is optional and runs only after both files were saved.
    if (load_the_icon_)
        load_the_icon_();
    close();
}
