#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;
class SchemeSession;

// BackgroundForm: the small borderless progress window shown while the game's menu background
// is composed at start-up ("Loading Background..."). The main window opens it with open_dialog
// (DialogFrame::Borderless) and then runs load_The_Background, which closes it at the end.
class BackgroundForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 306;
    static constexpr int kHeight = 60;

    // A parentless window; texts in the session's current language.
    explicit BackgroundForm(SchemeSession& session);

    // Reads the layout, composes the background tile by tile while the window repaints between
    // tiles, hands the 800x600 result (black after an error, which is reported first) to
    // `set_background`, enables `main_window` again and closes this window.
    void load_The_Background(QWidget& main_window, const std::function<void(const QImage&)>& set_background);

    QLabel* Label1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    // The layout lines: the factory layout until a layout file replaces them.
    QStringList List1;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SchemeSession& session_;
};
