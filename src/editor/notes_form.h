#pragma once

#include "platform/language.h"

#include <QWidget>

class FrameBox;
class QLabel;
class QPlainTextEdit;

// The notes dialog (NotesForm): the program's credits and its notes, in the language it was
// opened in.
class NotesForm : public QWidget {
    Q_OBJECT
public:
    explicit NotesForm(Language language);

    FrameBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;        // credits
    QPlainTextEdit* Text1 = nullptr; // notes in English
    QPlainTextEdit* Text2 = nullptr; // notes in Spanish
};
