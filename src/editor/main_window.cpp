#include "editor/main_window.h"

#include "platform/platform.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {
constexpr int kClientWidth = 828;
constexpr int kClientHeight = 741;
} // namespace

MainWindow::MainWindow(Platform& platform, QWidget* parent) : QWidget(parent), session_(platform, *this) {
    setWindowTitle(QStringLiteral("Paletrix v3.0 Final"));
    setFixedSize(kClientWidth, kClientHeight);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);

    Frame3 = new QGroupBox(QStringLiteral("Preview"), this);
    Frame3->setGeometry(6, 85, 816, 623);
    Picture2 = new QLabel(Frame3);
    Picture2->setGeometry(8, 15, 800, 600);
    Picture2->setAutoFillBackground(true);
    QPalette black = Picture2->palette();
    black.setColor(QPalette::Window, Qt::black);
    Picture2->setPalette(black);

    const auto command = [this](int x, const char* caption, auto handler) {
        auto* button = new QPushButton(QString::fromLatin1(caption), this);
        button->setGeometry(x, 714, 110, 23);
        connect(button, &QPushButton::clicked, this, handler);
        return button;
    };
    Command4 = command(6, "Run Cs", [this] { session_.run_cs_command(); });
    Command3 = command(484, "Factory Default", [this] { session_.factory_default_command(); });
    Command2 = command(598, "Save Cs Scheme", [this] { session_.save_command(); });
    Command1 = command(712, "Load Cs Scheme", [this] { session_.load_command(); });
}

SchemeSession::Start MainWindow::start() {
    const auto result = session_.start();
    if (result == SchemeSession::Start::Go) {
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
    event->accept();
}

void MainWindow::color_list_filled() {
    // The colour strip arrives with the colour editing; nothing shows the list yet.
}

void MainWindow::font_list_filled() {
    // The font strip arrives with the font editing; nothing shows the list yet.
}

void MainWindow::paint_swatch(OleColor) {
    // The colour swatch arrives with the colour strip.
}

void MainWindow::update_los_colors() {
    // The preview controls arrive with the preview; there is nothing to repaint yet.
}

void MainWindow::update_los_fonts() {
    // The preview controls arrive with the preview; there is nothing to repaint yet.
}

void MainWindow::load_the_icon() {
    // The panel icon arrives with the preview panel.
}

void MainWindow::show_background_loader() {
    // The game's menu background arrives with the background loader.
}

void MainWindow::set_main_texts() {
    const auto set = [this](QPushButton* button, const char* en, const char* es, const char* tip_en,
                            const char* tip_es) {
        button->setText(session_.text(en, es));
        button->setToolTip(session_.text(tip_en, tip_es));
    };
    set(Command4, "Run Cs", "Ejecutar Cs", "Run The Game", "Entrar Al Juego");
    set(Command3, "Factory Default", "Predeterminado", "Go Back To Cs Factory Defaults",
        "Vuelve A Los Valores Predeterminados Del Cs");
    set(Command2, "Save Cs Scheme", "Guardar Cs Scheme", "Save The Current Cs Scheme", "Guarda El Scheme Actual");
    set(Command1, "Load Cs Scheme", "Cargar Cs Scheme", "Load Your Actual Cs Scheme", "Carga El Scheme Actual");
}
