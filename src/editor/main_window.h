#pragma once

#include "scheme/scheme_session.h"
#include "scheme/scheme_view.h"

#include <QWidget>

#include <functional>

class Platform;
class QGroupBox;
class QLabel;
class QPushButton;

// The editor's main window (Main): a fixed 828x741 window with the preview in the middle and
// the scheme commands along the bottom.
class MainWindow : public QWidget, public SchemeView {
    Q_OBJECT
public:
    explicit MainWindow(Platform& platform, QWidget* parent = nullptr);

    SchemeSession& session() { return session_; }

    // The start steps of the window's Load event; Quit when the program must end at once.
    SchemeSession::Start start();

    // Called once the first activation has finished, with Go when the editor is ready and Quit
    // when the program must end (after its message).
    void set_startup_finished_handler(std::function<void(SchemeSession::Start)> handler) {
        startup_finished_ = std::move(handler);
    }

    // SchemeView
    void color_list_filled() override;
    void font_list_filled() override;
    void paint_swatch(OleColor color) override;
    void update_los_colors() override;
    void update_los_fonts() override;
    void load_the_icon() override;
    void show_background_loader() override;
    void set_main_texts() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void run_first_activation();

    SchemeSession session_;
    std::function<void(SchemeSession::Start)> startup_finished_;
    bool activation_scheduled_ = false;
    bool quitting_ = false;

    QGroupBox* Frame3 = nullptr;  // "Preview"
    QLabel* Picture2 = nullptr;   // menu scene, 800x600
    QPushButton* Command1 = nullptr; // Load Cs Scheme
    QPushButton* Command2 = nullptr; // Save Cs Scheme
    QPushButton* Command3 = nullptr; // Factory Default
    QPushButton* Command4 = nullptr; // Run Cs
};
