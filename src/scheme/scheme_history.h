// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/language.h"
#include "scheme/scheme_items.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUndoStack>

#include <functional>
#include <utility>

// What an undo step puts back: the working lines of both scheme files and the item tables read
// from them. The lists are implicitly shared, so a snapshot costs a few reference counts; an edit
// then copies only the list it changes.
struct SchemeSnapshot {
    QStringList tracker_lines;
    QStringList client_lines;
    ColorTable color_items;
    FontTable font_items;
};

// The kinds of change the player can undo, each with its own name.
enum class EditKind {
    Color,
    Transparency,
    Typeface,
    Size,
    Italic,
    Underline,
    Antialias,
    DropShadow,
    FactoryDefault,
    Load,
    Import,
};

// One change of the working scheme as the player made it: its kind and the item it changed
// (no item for the steps that replace a whole scheme: factory default, load, import).
struct EditStep {
    EditStep() = default;
    explicit(false) EditStep(EditKind step_kind, QString item = {}, bool item_in_tracker = true)
        : kind(step_kind), item_name(std::move(item)), in_tracker(item_in_tracker) {}

    EditKind kind = EditKind::Color;
    QString item_name;
    bool in_tracker = true;
    // A change made by a key press: it joins the step before it when that is a key press of the
    // same kind on the same item, so a run of key presses undoes as one step.
    bool by_key = false;

    bool changes_color_item() const { return kind == EditKind::Color || kind == EditKind::Transparency; }
    bool changes_font_item() const;
};

// The name of a step as the Undo and Redo buttons show it after their own word: "Colour Of Base
// Text", "Color De Texto Base". `item_label` is the item's label in `language`.
QString edit_step_name(const EditStep& step, const QString& item_label, Language language);

// The undo history of the scheme of one open game, on a QUndoStack. A step holds the scheme
// before and after the change; undoing or redoing it hands the state to `restore`. The clean
// state of the stack is the scheme as last loaded or saved.
class SchemeHistory : public QObject {
    Q_OBJECT
public:
    using Restore = std::function<void(const SchemeSnapshot& state, const EditStep& step)>;
    explicit SchemeHistory(Restore restore);

    // Adds a change that has already been made (from `before` to `after`) as the newest step.
    void record(const EditStep& step, const SchemeSnapshot& before, const SchemeSnapshot& after);

    void undo() { stack_.undo(); }
    void redo() { stack_.redo(); }
    bool can_undo() const { return stack_.canUndo(); }
    bool can_redo() const { return stack_.canRedo(); }
    // The step the next undo (redo) takes back (makes again); null when there is none.
    const EditStep* undo_step() const;
    const EditStep* redo_step() const;

    // The scheme as it stands is the one in the game's files.
    void mark_clean() { stack_.setClean(); }
    bool is_clean() const { return stack_.isClean(); }
    // Forgets every step (another game was opened); the scheme as it stands is clean.
    void clear() { stack_.clear(); }

    int step_count() const { return stack_.count(); }
    int position() const { return stack_.index(); }

signals:
    // Something to undo or redo appeared or went, or the steps at hand changed.
    void changed();

private:
    QUndoStack stack_;
    Restore restore_;
};
