#include "editor/main_window.h"

#include "controls/preview_panel.h"
#include "editor/about_dialog.h"
#include "editor/editing_strips.h"
#include "editor/game_dialog.h"
#include "editor/in_game_scene.h"
#include "editor/language_dialog.h"
#include "editor/menu_scene.h"
#include "editor/preview_picking.h"
#include "images/background_progress.h"
#include "images/panel_icon.h"
#include "images/panel_icon_dialog.h"
#include "images/picture_box.h"
#include "music/startup_song_dialog.h"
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
    color_strip = new ColorStrip(this);
    color_strip->setGeometry(6, 24, 246, 60);
    font_strip = new FontStrip(this);
    font_strip->setGeometry(257, 24, 447, 60);
    transparency_strip = new TransparencyStrip(this);
    transparency_strip->setGeometry(709, 24, 113, 60);
    build_preview();
    build_bottom_row();

    connect_color_strip();
    connect_font_strip();
    install_preview_picking(*this);

    apply_language_texts();
}

MainWindow::~MainWindow() = default;

void MainWindow::build_top_row() {
    panel_icon_button = push_button("panel_icon_button", QRect(6, 5, 116, 17), this);
    song_button = push_button("song_button", QRect(126, 5, 116, 17), this);
    // In the free space of the row, beside Language.
    game_button = push_button("game_button", QRect(567, 6, 82, 17), this);
    language_button = push_button("language_button", QRect(653, 6, 82, 17), this);
    about_button = push_button("about_button", QRect(739, 6, 82, 17), this);
    connect(panel_icon_button, &QPushButton::clicked, this, &MainWindow::open_panel_icon_dialog);
    connect(song_button, &QPushButton::clicked, this, &MainWindow::open_song_dialog);
    connect(language_button, &QPushButton::clicked, this, &MainWindow::open_language_dialog);
    connect(about_button, &QPushButton::clicked, this, &MainWindow::open_about_dialog);
    connect(game_button, &QPushButton::clicked, this, &MainWindow::open_game_dialog);
}

void MainWindow::build_preview() {
    preview_frame = new FrameBox(this);
    preview_frame->setObjectName(QStringLiteral("preview_frame"));
    preview_frame->setGeometry(6, 85, 816, 623);
    menu_scene = new MenuScene(preview_frame);
    menu_scene->setObjectName(QStringLiteral("menu_scene"));
    menu_scene->move(8, 15);
    in_game_scene = new InGameScene(preview_frame);
    in_game_scene->setObjectName(QStringLiteral("in_game_scene"));
    in_game_scene->move(8, 15);

    // The panel icon: the current icon in a hidden 16x16 picture, which the preview's panel
    // shows (pressing that icon opens the panel-icon dialog: preview_picking.cpp).
    panel_icon_ = std::make_unique<PictureBox>();
    panel_icon_->setObjectName(QStringLiteral("panel_icon"));
    panel_icon_->set_outer_size(QSize(panel_icon::kSide, panel_icon::kSide));
}

void MainWindow::build_bottom_row() {
    run_game_button = push_button("run_game_button", QRect(6, 714, 110, 23), this);
    factory_default_button = push_button("factory_default_button", QRect(484, 714, 110, 23), this);
    save_button = push_button("save_button", QRect(598, 714, 110, 23), this);
    load_button = push_button("load_button", QRect(712, 714, 110, 23), this);
    connect(run_game_button, &QPushButton::clicked, this, [this] { session_.run_game(); });
    connect(factory_default_button, &QPushButton::clicked, this,
            [this] { session_.restore_factory_scheme(); });
    connect(save_button, &QPushButton::clicked, this, [this] { session_.save_scheme(); });
    connect(load_button, &QPushButton::clicked, this, [this] { session_.load_scheme(); });
}

SchemeSession::Start MainWindow::start() {
    const auto result = session_.start();
    if (result == SchemeSession::Start::Go) {
        QComboBox& fonts = *font_strip->typeface_list;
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
         {static_cast<QWidget*>(language_dialog_.get()), static_cast<QWidget*>(about_dialog_.get()),
          static_cast<QWidget*>(game_dialog_.get()), static_cast<QWidget*>(panel_icon_dialog_.get()),
          static_cast<QWidget*>(song_dialog_.get())})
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
    QComboBox& combo = *color_strip->item_list;
    combo.clear();
    combo.addItems(session_.color_labels);
    combo.setCurrentIndex(0);
    color_item_chosen();
}

void MainWindow::font_list_filled() {
    QComboBox& combo = *font_strip->item_list;
    combo.clear();
    combo.addItems(session_.font_labels);
    combo.setCurrentIndex(0);
    font_item_chosen();
}

// ---- preview ----------------------------------------------------------------------------------------

void MainWindow::load_panel_icon() {
    panel_icon::load_game_icon(session_.platform, game_folder(session_.game_executable), *panel_icon_);
    menu_scene->panel->set_icon(SurfaceRef(panel_icon_.get(), &panel_icon_->surface()));
}

void MainWindow::show_background_loader() {
    // The progress window composes the game's menu background into the menu scene; it closes
    // itself and gives this window back when it is done.
    BackgroundProgressWindow form(session_);
    open_dialog(*this, form, DialogFrame::Borderless);
    form.compose_background(*this,
                            [this](const QImage& background) { menu_scene->set_background(background); });
}

// ---- top row ----------------------------------------------------------------------------------------

void MainWindow::open_panel_icon_dialog() {
    const QString folder = panel_icon::folder_text(game_folder(session_.game_executable));
    if (!session_.platform.file_exists(
            native_path(panel_icon::icon_path_text(game_folder(session_.game_executable))))) {
        session_.show_message(session_
                                  .text("Cant find file icon_steam.tga should be in \"%1\"",
                                        "No se encuentra icon_steam.tga deberia estar en \"%1\"")
                                  .arg(native_path(folder)));
        return;
    }
    panel_icon_dialog_ = std::make_unique<PanelIconDialog>(session_, *this, [this] { load_panel_icon(); });
    panel_icon_dialog_->show_for(menu_scene->background(), *menu_scene->panel);
}

void MainWindow::open_song_dialog() {
    song_dialog_ =
        std::make_unique<StartupSongDialog>(session_.platform, session_.language, session_.game_executable);
    song_dialog_->open_over(*this);
}

void MainWindow::open_language_dialog() {
    language_dialog_ = std::make_unique<LanguageDialog>(session_, *this);
    language_dialog_->show_for(session_.language);
}

void MainWindow::open_about_dialog() {
    about_dialog_ = std::make_unique<AboutDialog>(session_.language);
    open_dialog(*this, *about_dialog_, DialogFrame::CloseBox);
}

void MainWindow::open_game_dialog() {
    game_dialog_ = std::make_unique<GameDialog>(session_);
    open_dialog(*this, *game_dialog_, DialogFrame::CloseBox);
}

// ---- texts --------------------------------------------------------------------------------------------

void MainWindow::apply_language_texts() {
    const auto set = [this](QPushButton* button, const char* en, const char* es, const char* tip_en,
                            const char* tip_es) {
        button->setText(session_.text(en, es));
        button->setToolTip(session_.text(tip_en, tip_es));
    };
    set(panel_icon_button, "Panel Icon", "Icono De Panel", "Change The Panels Steam Icon",
        "Cambia El Icono Del Panel");
    set(song_button, "Background Music", "Musica De Fondo", "Change Your In Game Background Music",
        "Cambia La Musica De Fondo Del Menu");
    set(language_button, "Language", "Idioma", "Change Programs Language", "Cambiar El Idioma Del Programa");
    set(about_button, "About", "Acerca De", "See The Developer Notes", "Notas Sobre Este Programa");
    set(game_button, "Game...", "Juego...", "Choose The Game To Edit", "Elige El Juego A Editar");
    set(run_game_button, "Run Cs", "Ejecutar Cs", "Run The Game", "Entrar Al Juego");
    set(factory_default_button, "Factory Default", "Predeterminado", "Go Back To Cs Factory Defaults",
        "Vuelve A Los Valores Predeterminados Del Cs");
    set(save_button, "Save Cs Scheme", "Guardar Cs Scheme", "Save The Current Cs Scheme",
        "Guarda El Scheme Actual");
    set(load_button, "Load Cs Scheme", "Cargar Cs Scheme", "Load Your Actual Cs Scheme",
        "Carga El Scheme Actual");
    color_strip->item_caption->setText(session_.text("Color Label", "Etiqueta Color"));
    color_strip->swatch_caption->setText(session_.text("Color", "Color"));
    color_strip->factory_color_button->setToolTip(
        session_.text("Set The Default Color For This Item", "Vuelve Al Color Predeterminado De Este Item"));
    font_strip->item_caption->setText(session_.text("Font Label", "Etiqueta Fuente"));
    font_strip->size_caption->setText(session_.text("Size", "Tamaño"));
    font_strip->typeface_caption->setText(session_.text("Font", "Fuente"));
    font_strip->style_caption->setText(session_.text("Style", "Estilo"));
    transparency_strip->caption->setText(session_.text("Transparency", "Transparencia"));
    preview_frame->setTitle(session_.text("Preview", "Previsualización"));
}
