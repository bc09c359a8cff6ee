#pragma once

#include "platform/language.h"

#include <QWidget>

class FrameBox;
class QLabel;
class QPlainTextEdit;

// The about dialog: the program's credits and its notes, in the language it was opened in.
class AboutDialog : public QWidget {
    Q_OBJECT
public:
    explicit AboutDialog(Language language);

    FrameBox* credits_frame = nullptr;
    QLabel* credits_label = nullptr;
    QPlainTextEdit* english_notes = nullptr;
    QPlainTextEdit* spanish_notes = nullptr;
};
