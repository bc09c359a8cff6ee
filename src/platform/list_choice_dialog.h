// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/platform.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

// A small window with a prompt, a list and the buttons Ok, Cancel and an optional third one
// ("Browse..."). It reports the player's answer once through `answered` and hides itself:
// the index of the entry (Ok or a double click), Platform::kChoiceExtra for the third button,
// Platform::kChoiceCancelled for Cancel, Escape or the close box.
//
// It is a parentless top-level widget made to be opened with open_dialog().
class ListChoiceDialog : public QWidget {
    Q_OBJECT
public:
    explicit ListChoiceDialog(const Platform::ListChoice& choice);

    QLabel* prompt() const { return prompt_; }
    QListWidget* list() const { return list_; }
    QPushButton* ok_button() const { return ok_; }
    QPushButton* cancel_button() const { return cancel_; }
    QPushButton* extra_button() const { return extra_; } // null without a third button

signals:
    void answered(int answer);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void answer(int value);

    QLabel* prompt_ = nullptr;
    QListWidget* list_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* extra_ = nullptr;
    bool answered_ = false;
};
