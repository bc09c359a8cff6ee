// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/scheme_document.h"

#include "platform/qt_translations.h"
#include "scheme/catalogue.h"

#include <QUndoCommand>

// A change of the scheme from the state before it to the state after it, both kept whole (the
// line lists are implicitly shared, so a state costs little until a list is changed). The
// subclasses work out the state after from the state before.
class SchemeChange : public QUndoCommand {
public:
    // before_ and after_ both start as copies of the document's current model. Subclass
    // constructors then change only after_, so a change must be built while the document still
    // holds the state it starts from.
    SchemeChange(SchemeDocument& document, const EditStep& step)
        : document_(document), step_(step), before_(document.model()), after_(document.model()) {}

    const EditStep& step() const { return step_; }
    const SchemeModel& after() const { return after_; }

    // The first redo is the change itself, which the caller shows; later ones are redos.
    void redo() override {
        // QUndoStack::push calls redo at once. That first call applies the state without
        // announcing, because the caller already shows the change; only later redos emit restored.
        document_.apply(after_, step_, !first_redo_);
        first_redo_ = false;
    }
    void undo() override { document_.apply(before_, step_, true); }
    // Key presses of one run: only steps made by keys, of the same kind on the same item.
    int id() const override { return step_.by_key ? 1 : -1; }
    bool mergeWith(const QUndoCommand* other) override {
        // The stack gets commands only through SchemeDocument::push, which takes a SchemeChange,
        // so the cast matches every command the stack holds.
        const auto* next = static_cast<const SchemeChange*>(other);
        if (next->step_.kind != step_.kind || next->step_.item_name != step_.item_name ||
            next->step_.in_tracker != step_.in_tracker)
            return false;
        // The merged command keeps its own before_ and takes the newer after_. Sizes 10 → 11 → 12
        // by two key presses become one step from 10 to 12.
        after_ = next->after_;
        return true;
    }

protected:
    SchemeDocument& document_;
    EditStep step_;
    SchemeModel before_;
    SchemeModel after_;

private:
    bool first_redo_ = true;
};

namespace {

// A colour item's colour and transparency.
class ColorChange : public SchemeChange {
public:
    ColorChange(SchemeDocument& document, const EditStep& step, int slot, int16_t red, int16_t green,
                int16_t blue, int16_t alpha)
        : SchemeChange(document, step) {
        set_color_item(after_, slot, red, green, blue, alpha);
    }
};

// A font item's typeface, size and styles.
class FontChange : public SchemeChange {
public:
    FontChange(SchemeDocument& document, const EditStep& step, int slot, const FontItem& values)
        : SchemeChange(document, step) {
        // The outcome is kept so change_font can drop the command before pushing when the font
        // block was not written.
        outcome_ = set_font_item(after_, slot, values.typeface, values.tall, values.italic, values.underline,
                                 values.antialias, values.drop_shadow);
    }
    FontBlockWrite outcome() const { return outcome_; }
    // This compares the whole scheme's lines before and after, not just this item.
    bool changes_lines() const { return !before_.same_lines(after_); }

private:
    FontBlockWrite outcome_ = FontBlockWrite::Written;
};

// A whole scheme in place of the one edited.
class WholeSchemeChange : public SchemeChange {
public:
    WholeSchemeChange(SchemeDocument& document, const EditStep& step, SchemeModel model)
        : SchemeChange(document, step) {
        after_ = std::move(model);
    }
};

} // namespace

// Only the six font attribute kinds count. Colour, transparency and the whole-scheme kinds return
// false.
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
    // This is reached only for a value outside the listed kinds, which gives an empty name.
    return QString();
}

SchemeDocument::SchemeDocument() {
    connect(&stack_, &QUndoStack::indexChanged, this, &SchemeDocument::history_changed);
    connect(&stack_, &QUndoStack::cleanChanged, this, &SchemeDocument::history_changed);
}

SchemeDocument::~SchemeDocument() = default;

void SchemeDocument::set_language(Language language) {
    language_ = language;
    label_items();
}

void SchemeDocument::label_items() {
    // Each loop stops at the first slot with an empty name, so later slots are not relabelled. An
    // item with no label source keeps the label it has.
    for (int slot = 0; slot < kItemSlots && !model_.color_items[slot].name.isEmpty(); ++slot) {
        ColorItem& item = model_.color_items[slot];
        if (const char* label = color_label_source(item.name, item.in_tracker))
            item.label = translated_text(language_, "ColorItem", label);
    }
    for (int slot = 0; slot < kItemSlots && !model_.font_items[slot].name.isEmpty(); ++slot) {
        FontItem& item = model_.font_items[slot];
        if (const char* label = font_label_source(item.name, item.in_tracker))
            item.label = translated_text(language_, "FontItem", label);
    }
}

void SchemeDocument::open(SchemeModel model) {
    // Clearing drops the previous scheme's history and leaves the stack clean at index 0, so
    // is_modified is false for the newly opened scheme.
    stack_.clear();
    model_ = std::move(model);
    label_items();
    emit history_changed();
}

void SchemeDocument::apply(const SchemeModel& state, const EditStep& step, bool announce) {
    // The stored state's labels may be in an older language, so labels are redone after every undo
    // or redo.
    model_ = state;
    // The labels as the lists show them now: the language may have changed since.
    label_items();
    if (announce)
        emit restored(step);
}

void SchemeDocument::push(SchemeChange* change) {
    stack_.push(change);
    emit history_changed(); // a merged step moves no index but changes what undo takes back
}

void SchemeDocument::change_color(int slot, int16_t red, int16_t green, int16_t blue, int16_t alpha,
                                  const EditStep& step) {
    push(new ColorChange(*this, step, slot, red, green, blue, alpha));
}

FontBlockWrite SchemeDocument::change_font(int slot, const FontItem& values, const EditStep& step,
                                           bool only_if_lines_change) {
    auto* change = new FontChange(*this, step, slot, values);
    const FontBlockWrite outcome = change->outcome();
    // The command is built first because its outcome and line comparison are only known after
    // writing into after_. A rejected command is deleted unpushed, so the history does not change,
    // yet the outcome is still returned.
    if (outcome != FontBlockWrite::Written || (only_if_lines_change && !change->changes_lines())) {
        delete change;
        return outcome;
    }
    push(change);
    return outcome;
}

void SchemeDocument::replace(SchemeModel model, const EditStep& step) {
    push(new WholeSchemeChange(*this, step, std::move(model)));
}

const EditStep* SchemeDocument::undo_step() const {
    if (!stack_.canUndo())
        return nullptr;
    // The index points just past the last applied command. The command before it is what undo
    // reverts, and the command at the index is what redo applies.
    return &static_cast<const SchemeChange*>(stack_.command(stack_.index() - 1))->step();
}

const EditStep* SchemeDocument::redo_step() const {
    if (!stack_.canRedo())
        return nullptr;
    return &static_cast<const SchemeChange*>(stack_.command(stack_.index()))->step();
}

QString SchemeDocument::step_name(const EditStep& step) const {
    QString label;
    // The label comes from the current model, so a step keeps a readable name after a language
    // change. It falls back to the stored item name when the item is not in the current scheme.
    if (step.changes_color_item()) {
        const int slot = model_.color_items.find(step.item_name, step.in_tracker);
        label = slot >= 0 ? model_.color_items[slot].label : step.item_name;
    } else if (step.changes_font_item()) {
        const int slot = model_.font_items.find(step.item_name, step.in_tracker);
        label = slot >= 0 ? model_.font_items[slot].label : step.item_name;
    }
    return edit_step_name(step, label, language_);
}
