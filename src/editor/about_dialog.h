#pragma once

#include "platform/language.h"

#include <QWidget>

class FrameBox;
class QDate;
class QLabel;
class QPlainTextEdit;

// The day the program was built as the credits write it in `language`: each translation gives
// its language's date format; English keeps the compiler's own form ("Jan  5 2025").
QString build_date_text(const QDate& date, Language language);

// The about dialog: the program's credits and its notes, in the language it was opened in.
class AboutDialog : public QWidget {
    Q_OBJECT
public:
    explicit AboutDialog(Language language);

    FrameBox* credits_frame() const { return credits_frame_; }
    QLabel* credits_label() const { return credits_label_; }
    QPlainTextEdit* english_notes() const { return english_notes_; }
    // The notes in the interface language (shown for every language but English).
    QPlainTextEdit* translated_notes() const { return translated_notes_; }

private:
    FrameBox* credits_frame_ = nullptr;
    QLabel* credits_label_ = nullptr;
    QPlainTextEdit* english_notes_ = nullptr;
    QPlainTextEdit* translated_notes_ = nullptr;
};
