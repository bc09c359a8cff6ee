// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/list_choice_dialog.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kWidth = 480;
constexpr int kHeight = 260;
} // namespace

ListChoiceDialog::ListChoiceDialog(const Platform::ListChoice& choice) {
    setWindowTitle(choice.title);
    // Closing does not delete the dialog; answer() only hides it, and its owner decides how long
    // it lives.
    setAttribute(Qt::WA_DeleteOnClose, false);

    QString prompt_text = choice.prompt;
    // CRLF is replaced before lone CR, so "a\r\nb" gives one line break, not two.
    prompt_text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    prompt_ = new QLabel(prompt_text, this);
    prompt_->setWordWrap(true);
    // The prompt is shown as plain text, never as rich text, whatever characters it holds.
    prompt_->setTextFormat(Qt::PlainText);

    list_ = new QListWidget(this);
    list_->addItems(choice.items);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Long paths wrap inside the list instead of running out of sight.
    list_->setWordWrap(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setResizeMode(QListView::Adjust);
    // Each tooltip shows the whole item text, even when wrapping makes it hard to read.
    for (int i = 0; i < list_->count(); ++i)
        list_->item(i)->setToolTip(choice.items.at(i));
    // A selected index out of range leaves no current row, so OK starts disabled.
    if (choice.selected >= 0 && choice.selected < list_->count())
        list_->setCurrentRow(choice.selected);

    ok_ = new QPushButton(choice.ok_text, this);
    ok_->setDefault(true);
    cancel_ = new QPushButton(choice.cancel_text, this);
    auto* buttons = new QHBoxLayout;
    if (!choice.extra_text.isEmpty()) {
        extra_ = new QPushButton(choice.extra_text, this);
        buttons->addWidget(extra_);
        connect(extra_, &QPushButton::clicked, this, [this] { answer(Platform::kChoiceExtra); });
    }
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);

    // OK is enabled only while a row is current. It is called once here so the starting state
    // matches the selection.
    const auto update_ok = [this] { ok_->setEnabled(list_->currentRow() >= 0); };
    update_ok();
    connect(list_, &QListWidget::currentRowChanged, this, update_ok);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { answer(list_->currentRow()); });
    connect(ok_, &QPushButton::clicked, this, [this] { answer(list_->currentRow()); });
    connect(cancel_, &QPushButton::clicked, this, [this] { answer(Platform::kChoiceCancelled); });

    resize(kWidth, kHeight);
}

// Only the first answer counts: later clicks, keys or the close event after hide() are ignored, so
// answered is emitted at most once. Negative values other than kChoiceExtra, such as currentRow()
// -1, become kChoiceCancelled.
void ListChoiceDialog::answer(int value) {
    if (answered_)
        return;
    if (value < 0 && value != Platform::kChoiceExtra)
        value = Platform::kChoiceCancelled;
    answered_ = true;
    hide();
    emit answered(value);
}

void ListChoiceDialog::closeEvent(QCloseEvent* event) {
    answer(Platform::kChoiceCancelled);
    event->accept();
}

// Return or Enter with no current row is consumed and does nothing; other keys go to the default
// handling.
void ListChoiceDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        answer(Platform::kChoiceCancelled);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (list_->currentRow() >= 0)
            answer(list_->currentRow());
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
