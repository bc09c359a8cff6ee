// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/language.h"
#include "scheme/item_update.h"
#include "scheme/scheme_model.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <utility>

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

// One change of the scheme as the player made it: its kind and the item it changed (no item for
// the steps that replace a whole scheme: factory default, load, import).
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

// The scheme being edited and its undo history. Every change is a command on the undo stack
// that makes the change itself; the scheme is modified exactly when the stack is away from its
// clean state (the scheme as last opened, loaded or saved). Item labels follow the language.
class SchemeDocument : public QObject {
    Q_OBJECT
public:
    SchemeDocument();
    ~SchemeDocument() override;

    const SchemeModel& model() const { return model_; }
    // The scheme has changes not yet saved.
    bool is_modified() const { return !stack_.isClean(); }

    // The language the items are labelled in; relabels them.
    void set_language(Language language);
    Language language() const { return language_; }

    // A newly opened game's scheme: no steps, nothing modified.
    void open(SchemeModel model);
    // Changes, each one undo step made by its command. The caller shows the change.
    void change_color(int slot, int16_t red, int16_t green, int16_t blue, int16_t alpha,
                      const EditStep& step);
    // Writes `values` (typeface, size and styles) into font item `slot`. Nothing is recorded when
    // the block cannot be written, or when `only_if_lines_change` and the lines stay the same.
    FontBlockWrite change_font(int slot, const FontItem& values, const EditStep& step,
                               bool only_if_lines_change = false);
    // The whole scheme replaced (load, import, factory default).
    void replace(SchemeModel model, const EditStep& step);
    // The scheme as it stands is the one in the game's files.
    void mark_saved() { stack_.setClean(); }

    void undo() { stack_.undo(); }
    void redo() { stack_.redo(); }
    bool can_undo() const { return stack_.canUndo(); }
    bool can_redo() const { return stack_.canRedo(); }
    // The step the next undo (redo) takes back (makes again); null when there is none.
    const EditStep* undo_step() const;
    const EditStep* redo_step() const;
    int step_count() const { return stack_.count(); }
    int position() const { return stack_.index(); }
    // The step's name in the document's language, with its item's current label.
    QString step_name(const EditStep& step) const;

signals:
    // An undo or redo put the scheme of `step` back.
    void restored(const EditStep& step);
    // Something to undo or redo appeared or went, or the steps at hand changed.
    void history_changed();

private:
    friend class SchemeChange;
    // Makes `state` the scheme; `announce` tells the editor (an undo or redo).
    void apply(const SchemeModel& state, const EditStep& step, bool announce);
    void push(class SchemeChange* change);
    void label_items();

    SchemeModel model_;
    Language language_ = Language::English;
    QUndoStack stack_;
};
