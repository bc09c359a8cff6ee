// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the editor's start-up: a bare Qt window of the editor's size that ends the
// way `paletrix --screenshot FILE` does (once painted, wait 50 ms, grab the window, save it as a
// PNG, quit). scripts/bench-startup.sh runs both as whole processes and compares them.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class BareWindow : public QWidget {
public:
    explicit BareWindow(QString screenshot) : screenshot_(std::move(screenshot)) { setFixedSize(828, 741); }

protected:
    void paintEvent(QPaintEvent* event) override {
        QWidget::paintEvent(event);
        if (painted_)
            return;
        painted_ = true;
        QTimer::singleShot(0, this, [this] {
            QTimer::singleShot(50, this, [this] {
                if (!grab().save(screenshot_, "PNG")) {
                    std::fprintf(stderr, "startup_bare_window: cannot write %s\n", qPrintable(screenshot_));
                    QApplication::exit(1);
                    return;
                }
                std::printf("%s\n", qPrintable(screenshot_));
                QApplication::quit();
            });
        });
    }

private:
    QString screenshot_;
    bool painted_ = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: startup_bare_window FILE.png\n");
        return 2;
    }
    BareWindow window(QString::fromLocal8Bit(argv[1]));
    window.show();
    return app.exec();
}
