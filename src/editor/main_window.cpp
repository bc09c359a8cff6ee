#include "editor/main_window.h"

#include "controls/preview_panel.h"
#include "editor/editing_strips.h"
#include "editor/game_dialog.h"
#include "editor/in_game_scene.h"
#include "editor/lang_form.h"
#include "editor/menu_scene.h"
#include "editor/notes_form.h"
#include "editor/preview_picking.h"
#include "images/background_form.h"
#include "images/panel_icon.h"
#include "images/picture_box.h"
#include "images/steam_icon_form.h"
#include "music/mp3_form.h"
#include "platform/dialog_convention.h"
#include "platform/game_paths.h"
#include "platform/platform.h"

#include "editor/frame_box.h"
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {
constexpr int kClientWidth = 828;
constexpr int kClientHeight = 741;

QPushButton* push_button(const char* name, const QRect& geometry, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}
} // namespace

MainWindow::MainWindow(Platform& platform, QWidget* parent) : QWidget(parent), session_(platform, *this) {
    setWindowTitle(QStringLiteral("Paletrix v3.0 Final"));
    setWindowIcon(QIcon(QStringLiteral(":/images/window_icon.png")));
    setFixedSize(kClientWidth, kClientHeight);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    // The window's own controls use the classic small dialog face; the preview sets its own.
    QFont dialog_font(QStringLiteral("Tahoma"));
    dialog_font.setPointSizeF(8.25);
    setFont(dialog_font);

    build_top_row();
    Frame2 = new ColorStrip(this);
    Frame2->setGeometry(6, 24, 246, 60);
    Frame1 = new FontStrip(this);
    Frame1->setGeometry(257, 24, 447, 60);
    Frame4 = new TransparencyStrip(this);
    Frame4->setGeometry(709, 24, 113, 60);
    build_preview();
    build_bottom_row();

    connect_color_strip();
    connect_font_strip();
    install_preview_picking(*this);

    apply_language_texts();
}

MainWindow::~MainWindow() = default;

void MainWindow::build_top_row() {
    Command6 = push_button("Command6", QRect(6, 5, 116, 17), this);
    Command8 = push_button("Command8", QRect(126, 5, 116, 17), this);
    // In the free space of the row, beside Language.
    Command12 = push_button("Command12", QRect(567, 6, 82, 17), this);
    Command9 = push_button("Command9", QRect(653, 6, 82, 17), this);
    Command11 = push_button("Command11", QRect(739, 6, 82, 17), this);
    connect(Command6, &QPushButton::clicked, this, &MainWindow::command6_clicked);
    connect(Command8, &QPushButton::clicked, this, &MainWindow::command8_clicked);
    connect(Command9, &QPushButton::clicked, this, &MainWindow::command9_clicked);
    connect(Command11, &QPushButton::clicked, this, &MainWindow::command11_clicked);
    connect(Command12, &QPushButton::clicked, this, &MainWindow::command12_clicked);
}

void MainWindow::build_preview() {
    Frame3 = new FrameBox(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setGeometry(6, 85, 816, 623);
    Picture2 = new MenuScene(Frame3);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->move(8, 15);
    Picture4 = new InGameScene(Frame3);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    Picture4->move(8, 15);

    // The panel icon: the current icon in a hidden 16x16 picture, which the preview's panel
    // shows (pressing that icon opens the panel-icon dialog: preview_picking.cpp).
    Picture3 = std::make_unique<PictureBox>();
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setOuterSize(QSize(panel_icon::kSide, panel_icon::kSide));
}

void MainWindow::build_bottom_row() {
    Command4 = push_button("Command4", QRect(6, 714, 110, 23), this);
    Command3 = push_button("Command3", QRect(484, 714, 110, 23), this);
    Command2 = push_button("Command2", QRect(598, 714, 110, 23), this);
    Command1 = push_button("Command1", QRect(712, 714, 110, 23), this);
    connect(Command4, &QPushButton::clicked, this, [this] { session_.run_game(); });
    connect(Command3, &QPushButton::clicked, this, [this] { session_.restore_factory_scheme(); });
    connect(Command2, &QPushButton::clicked, this, [this] { session_.save_scheme(); });
    connect(Command1, &QPushButton::clicked, this, [this] { session_.load_scheme(); });
}

SchemeSession::Start MainWindow::start() {
    const auto result = session_.start();
    if (result == SchemeSession::Start::Go) {
        QComboBox& fonts = *Frame1->Combo3;
        fonts.clear();
        fonts.addItems(session_.installed_fonts);
        fonts.setCurrentIndex(-1);
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->geometry().center() - rect().center());
    }
    return result;
}

void MainWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // The first activation runs once the window has painted itself, so its dialogs and the
    // scheme load never hold back the first frame.
    if (!activation_scheduled_) {
        activation_scheduled_ = true;
        QTimer::singleShot(0, this, &MainWindow::run_first_activation);
    }
}

void MainWindow::run_first_activation() {
    const auto result = session_.first_activation();
    if (result == SchemeSession::Start::Quit)
        quitting_ = true;
    if (startup_finished_)
        startup_finished_(result);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!quitting_)
        session_.closing();
    // A dialog left open would keep the program running with no main window.
    for (QWidget* dialog :
         {static_cast<QWidget*>(lang_form_.get()), static_cast<QWidget*>(notes_form_.get()),
          static_cast<QWidget*>(game_form_.get()), static_cast<QWidget*>(steam_icon_form_.get()),
          static_cast<QWidget*>(mp3_form_.get())})
        if (dialog)
            dialog->close();
    event->accept();
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    leave_preview_controls(*this);
}

// ---- label lists ----------------------------------------------------------------------------------

void MainWindow::color_list_filled() {
    QComboBox& combo = *Frame2->Combo1;
    combo.clear();
    combo.addItems(session_.color_labels);
    combo.setCurrentIndex(0);
    combo1_click();
}

void MainWindow::font_list_filled() {
    QComboBox& combo = *Frame1->Combo2;
    combo.clear();
    combo.addItems(session_.font_labels);
    combo.setCurrentIndex(0);
    combo2_click();
}

// ---- preview ----------------------------------------------------------------------------------------

void MainWindow::load_panel_icon() {
    panel_icon::load_game_icon(session_.platform, game_folder(session_.settings().game_executable), *Picture3);
    Picture2->elpanel1->set_icon(SurfaceRef(Picture3.get(), &Picture3->surface()));
}

void MainWindow::show_background_loader() {
    // The progress window composes the game's menu background into the menu scene; it closes
    // itself and gives this window back when it is done.
    BackgroundForm form(session_);
    open_dialog(*this, form, DialogFrame::Borderless);
    form.load_The_Background(*this,
                             [this](const QImage& background) { Picture2->set_background(background); });
}

// ---- top row ----------------------------------------------------------------------------------------

void MainWindow::command6_clicked() {
    const QString folder = panel_icon::folder_text(game_folder(session_.settings().game_executable));
    if (!session_.platform.file_exists(
            native_path(panel_icon::icon_path_text(game_folder(session_.settings().game_executable))))) {
        session_.show_message(session_
                                  .text("Cant find file icon_steam.tga should be in \"%1\"",
                                        "No se encuentra icon_steam.tga deberia estar en \"%1\"")
                                  .arg(native_path(folder)));
        return;
    }
    steam_icon_form_ = std::make_unique<SteamIconForm>(session_, *this, [this] { load_panel_icon(); });
    steam_icon_form_->show_for(Picture2->background(), *Picture2->elpanel1);
}

void MainWindow::command8_clicked() {
    mp3_form_ = std::make_unique<Mp3Form>(session_.platform, session_.settings().language, session_.settings().game_executable);
    mp3_form_->open_over(*this);
}

void MainWindow::command9_clicked() {
    lang_form_ = std::make_unique<LangForm>(session_, *this);
    lang_form_->show_for(session_.settings().language);
}

void MainWindow::command11_clicked() {
    notes_form_ = std::make_unique<NotesForm>(session_.settings().language);
    open_dialog(*this, *notes_form_, DialogFrame::CloseBox);
}

void MainWindow::command12_clicked() {
    game_form_ = std::make_unique<GameDialog>(session_);
    open_dialog(*this, *game_form_, DialogFrame::CloseBox);
}

// ---- texts --------------------------------------------------------------------------------------------

void MainWindow::apply_language_texts() {
    const auto set = [this](QPushButton* button, const char* en, const char* es, const char* tip_en,
                            const char* tip_es) {
        button->setText(session_.text(en, es));
        button->setToolTip(session_.text(tip_en, tip_es));
    };
    set(Command6, "Panel Icon", "Icono De Panel", "Change The Panels Steam Icon",
        "Cambia El Icono Del Panel");
    set(Command8, "Background Music", "Musica De Fondo", "Change Your In Game Background Music",
        "Cambia La Musica De Fondo Del Menu");
    set(Command9, "Language", "Idioma", "Change Programs Language", "Cambiar El Idioma Del Programa");
    set(Command11, "About", "Acerca De", "See The Developer Notes", "Notas Sobre Este Programa");
    set(Command12, "Game...", "Juego...", "Choose The Game To Edit", "Elige El Juego A Editar");
    set(Command4, "Run Cs", "Ejecutar Cs", "Run The Game", "Entrar Al Juego");
    set(Command3, "Factory Default", "Predeterminado", "Go Back To Cs Factory Defaults",
        "Vuelve A Los Valores Predeterminados Del Cs");
    set(Command2, "Save Cs Scheme", "Guardar Cs Scheme", "Save The Current Cs Scheme",
        "Guarda El Scheme Actual");
    set(Command1, "Load Cs Scheme", "Cargar Cs Scheme", "Load Your Actual Cs Scheme",
        "Carga El Scheme Actual");
    Frame2->Label1->setText(session_.text("Color Label", "Etiqueta Color"));
    Frame2->Label4->setText(session_.text("Color", "Color"));
    Frame2->Command5->setToolTip(
        session_.text("Set The Default Color For This Item", "Vuelve Al Color Predeterminado De Este Item"));
    Frame1->Label2->setText(session_.text("Font Label", "Etiqueta Fuente"));
    Frame1->Label3_0->setText(session_.text("Size", "Tamaño"));
    Frame1->Label3_2->setText(session_.text("Font", "Fuente"));
    Frame1->Label3_3->setText(session_.text("Style", "Estilo"));
    Frame4->Label3_1->setText(session_.text("Transparency", "Transparencia"));
    Frame3->setTitle(session_.text("Preview", "Previsualización"));
}
