#include "editor/about_dialog.h"
#include "editor/color_picker.h"
#include "editor/editing_strips.h"
#include "editor/language_dialog.h"
#include "editor/panel_icon_dialog.h"
#include "editor/preview_pane.h"
#include "editor/startup_song_dialog.h"
#include "editor_fixture.h"
#include "platform/qt_platform.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <gtest/gtest.h>

namespace {

// The room a button leaves its caption: a push button keeps a bevel of 2 pixels on each side; a
// radio button or check box gives the rest of its width after its indicator and the spacing.
int caption_room(const QAbstractButton& button) {
    const QStyle* style = button.style();
    if (qobject_cast<const QRadioButton*>(&button))
        return button.width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &button) -
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &button);
    if (qobject_cast<const QCheckBox*>(&button))
        return button.width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &button) -
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &button);
    return button.width() - 4;
}

// Spanish captions that have always been a few pixels wider than their controls; they stay as
// they are, word for word.
bool is_known_spanish_overflow(const QString& text) {
    static const QStringList known{"Guardar Cs Scheme", "Transparencia", "Color Transparente",
                                   "Predeterminado"};
    return known.contains(text);
}

// A caption is a text with words: separators such as " - " are not.
bool is_caption(const QString& text) {
    for (const QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}

// Every caption of `window` fits its control, in the font the control draws it with, and every
// captioned control lies inside the window.
void expect_captions_fit(QWidget& window, const char* what, Language language) {
    SCOPED_TRACE(what);
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!is_caption(button->text()) || !button->isVisibleTo(&window) ||
            (language == Language::Spanish && is_known_spanish_overflow(button->text())))
            continue;
        const int text_width = button->fontMetrics().horizontalAdvance(button->text());
        EXPECT_LE(text_width, caption_room(*button)) << button->text().toStdString();
        EXPECT_TRUE(window.rect().contains(QRect(button->mapTo(&window, QPoint(0, 0)), button->size())))
            << button->text().toStdString();
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!is_caption(label->text()) || label->wordWrap() || !label->isVisibleTo(&window) ||
            (language == Language::Spanish && is_known_spanish_overflow(label->text())))
            continue;
        const QSize text = label->fontMetrics().size(0, label->text());
        EXPECT_LE(text.width(), label->width()) << label->text().toStdString();
        EXPECT_TRUE(window.rect().contains(QRect(label->mapTo(&window, QPoint(0, 0)), label->size())))
            << label->text().toStdString();
        // A label sized to its text does not run under the box or button beside it.
        const QRect drawn(label->pos(), text);
        for (const QWidget* sibling : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if ((qobject_cast<const QLineEdit*>(sibling) || qobject_cast<const QAbstractButton*>(sibling)) &&
                sibling->isVisibleTo(&window)) {
                EXPECT_FALSE(drawn.intersects(sibling->geometry()))
                    << label->text().toStdString() << " runs under " << sibling->objectName().toStdString();
            }
        }
    }
}

} // namespace

// Every dialog of the editor in every language: a translation that does not fit its control needs
// a shorter wording (the fonts stay as they are).
TEST(CaptionFit, EveryDialogsCaptionsFitInEveryLanguage) {
    for (const Language language : kLanguages) {
        SCOPED_TRACE(language_name(language));
        StartedEditor editor(language);
        MainWindow& window = *editor.window;
        expect_captions_fit(window, "main window", language);
        const QFontMetrics frame_metrics(window.preview()->font());
        EXPECT_LE(frame_metrics.horizontalAdvance(window.preview()->title()) + 12, window.preview()->width());

        ColorPicker palette(editor.platform, language, {{}, [](QPoint) { return std::optional<QRgb>(); }});
        expect_captions_fit(palette, "palette", language);

        window.panel_icon_button()->click();
        ASSERT_NE(window.panel_icon_dialog(), nullptr);
        expect_captions_fit(*window.panel_icon_dialog(), "panel icon", language);
        window.panel_icon_dialog()->close();

        StartupSongDialog song(editor.platform, language, editor.game.hl_path());
        expect_captions_fit(song, "song", language);

        window.language_button()->click();
        ASSERT_NE(window.language_dialog(), nullptr);
        for (const Language option : kLanguages) {
            window.language_dialog()->option(option)->click();
            expect_captions_fit(*window.language_dialog(), "language", language);
        }
        window.language_dialog()->option(language)->click();
        window.language_dialog()->close();

        AboutDialog about(language);
        expect_captions_fit(about, "about", language);
    }
}

// The closed colour and font lists show their items' whole names in Russian and Portuguese,
// measured in the program's face. The English and Spanish names stay as they have always been.
TEST(CaptionFit, ItemNamesFitTheirListsInRussianAndPortuguese) {
    register_bundled_fonts();
    for (const Language language : {Language::Russian, Language::BrazilianPortuguese}) {
        SCOPED_TRACE(language_name(language));
        StartedEditor editor(language);
        for (const QComboBox* list :
             {editor.window->color_strip()->item_list(), editor.window->font_strip()->item_list()}) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.frame = list->hasFrame();
            const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, list);
            const int room = field.width() - 2; // the name is drawn a pixel in from each side
            ASSERT_GT(list->count(), 3);
            for (int i = 0; i < list->count(); ++i)
                EXPECT_LE(list->fontMetrics().horizontalAdvance(list->itemText(i)), room)
                    << list->itemText(i).toStdString();
        }
    }
}
