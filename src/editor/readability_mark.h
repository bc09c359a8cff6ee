// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/readability.h"

#include <QLabel>

#include <optional>

class QComboBox;
class PreviewPane;
struct EditorContext;
struct SchemeModel;

// The mark beside the preview's title that warns when the colour item being edited makes a text
// hard to read: the other item of the pair with the least contrast (text or ground) and the
// ratio, when it is below 4.5:1. It follows every repaint of the preview's colours (so also a
// slider drag and the open palette) and the choice of item; a click on it asks for the other
// item to be selected.
class ReadabilityMark : public QLabel {
    Q_OBJECT
public:
    ReadabilityMark(PreviewPane& preview, const QComboBox& item_list, const EditorContext& context);

    // Shows the hardest-to-read pair the selected colour item of `model` takes part in, or hides.
    void show_for(const SchemeModel& model);
    // The pair shown; nothing while hidden.
    const std::optional<ReadabilityPair>& shown_pair() const { return shown_; }

signals:
    // The other item of the pair shown was clicked.
    void item_clicked(const QString& name, bool in_tracker);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The other item's name as the colour list shows it, or what the ground or text is.
    QString other_name(const SchemeModel& model, const ColorSource& other) const;

    PreviewPane& preview_;
    const QComboBox& item_list_;
    const EditorContext& context_;
    std::optional<ReadabilityPair> shown_;
    ColorSource other_;
};
