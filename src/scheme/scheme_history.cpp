// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme/scheme_history.h"

#include "platform/qt_translations.h"

#include <QUndoCommand>

namespace {

// A change of the scheme from one state to another. It is pushed after the change was made, so
// its first redo does nothing.
class SchemeEditCommand : public QUndoCommand {
public:
    // The command keeps a reference to the history's Restore, so it must not outlive that history.
    SchemeEditCommand(const EditStep& step, const SchemeSnapshot& before, const SchemeSnapshot& after,
                      const SchemeHistory::Restore& restore)
        : step_(step), before_(before), after_(after), restore_(restore) {}

    const EditStep& step() const { return step_; }

    void undo() override { restore_(before_, step_); }
    // QUndoStack::push calls redo() at once; the change is already applied, so only that first
    // call is skipped and later redos restore after_.
    void redo() override {
        if (first_redo_) {
            first_redo_ = false;
            return;
        }
        restore_(after_, step_);
    }
    // Key presses of one run: only steps made by keys, of the same kind on the same item.
    int id() const override { return step_.by_key ? 1 : -1; }
    // The cast holds because only commands with id 1 reach here, and record pushes nothing but
    // SchemeEditCommand. For example, three key presses changing the size of one item become one
    // command: before_ is the state before the first press and after_ the state after the third.
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const SchemeEditCommand*>(other);
        if (next->step_.kind != step_.kind || next->step_.item_name != step_.item_name ||
            next->step_.in_tracker != step_.in_tracker)
            return false;
        after_ = next->after_;
        return true;
    }

private:
    EditStep step_;
    SchemeSnapshot before_;
    SchemeSnapshot after_;
    const SchemeHistory::Restore& restore_;
    bool first_redo_ = true;
};

} // namespace

// Colour, transparency, factory default, load and import are the kinds that leave font items
// untouched.
bool EditStep::changes_font_item() const {
    switch (kind) {
    case EditKind::Typeface:
    case EditKind::Size:
    case EditKind::Italic:
    case EditKind::Underline:
    case EditKind::Antialias:
    case EditKind::DropShadow:
        return true;
    default:
        return false;
    }
}

// The last three kinds name no item, so item_label is not used for them. The empty string after
// the switch is reached only for a kind value outside the enum.
QString edit_step_name(const EditStep& step, const QString& item_label, Language language) {
    const auto translate = [language](const char* context, const char* source_text) {
        return translated_text(language, context, source_text);
    };
    switch (step.kind) {
    case EditKind::Color:
        return translate("EditStep", "Colour Of %1").arg(item_label);
    case EditKind::Transparency:
        return translate("EditStep", "Transparency Of %1").arg(item_label);
    case EditKind::Typeface:
        return translate("EditStep", "Font Of %1").arg(item_label);
    case EditKind::Size:
        return translate("EditStep", "Size Of %1").arg(item_label);
    case EditKind::Italic:
        return translate("EditStep", "Italic Of %1").arg(item_label);
    case EditKind::Underline:
        return translate("EditStep", "Underline Of %1").arg(item_label);
    case EditKind::Antialias:
        return translate("EditStep", "Antialias Of %1").arg(item_label);
    case EditKind::DropShadow:
        return translate("EditStep", "Drop Shadow Of %1").arg(item_label);
    case EditKind::FactoryDefault:
        return translate("EditStep", "Factory Default");
    case EditKind::Load:
        return translate("EditStep", "Load Cs Scheme");
    case EditKind::Import:
        return translate("EditStep", "Import");
    }
    return QString();
}

// Both signals go to changed, so listeners update on undo, redo and on reaching or leaving the
// clean state.
SchemeHistory::SchemeHistory(Restore restore) : restore_(std::move(restore)) {
    connect(&stack_, &QUndoStack::indexChanged, this, &SchemeHistory::changed);
    connect(&stack_, &QUndoStack::cleanChanged, this, &SchemeHistory::changed);
}

void SchemeHistory::record(const EditStep& step, const SchemeSnapshot& before, const SchemeSnapshot& after) {
    // The stack takes ownership. If the new step merges into the top command, the new command is
    // deleted and the index does not move.
    stack_.push(new SchemeEditCommand(step, before, after, restore_));
    emit changed(); // a merged step moves no index but changes what undo takes back
}

const EditStep* SchemeHistory::undo_step() const {
    if (!stack_.canUndo())
        return nullptr;
    // The command just below index() is the one undo would revert. The pointer stays valid only
    // until the stack changes.
    return &static_cast<const SchemeEditCommand*>(stack_.command(stack_.index() - 1))->step();
}

const EditStep* SchemeHistory::redo_step() const {
    if (!stack_.canRedo())
        return nullptr;
    // The command at index() is the one redo would reapply.
    return &static_cast<const SchemeEditCommand*>(stack_.command(stack_.index()))->step();
}
