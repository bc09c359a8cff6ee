/*
 * Builds a fixed-size window with a framed credits label above a read-only notes box, every text
 * taken through translated_text in the "AboutDialog" context, so the QT_TRANSLATE_NOOP markers
 * only flag strings for the translation tools. The credits get the version and a build date
 * formatted for the chosen language. The notes exist twice in the same place, as written and as
 * translated, both created hidden and disabled. The constructor then enables and shows only the
 * box that matches the interface language.
 */
#include "editor/about_dialog.h"

#include "platform/qt_translations.h"
#include "platform/version.h"

#include "editor/frame_box.h"
#include "editor/label_fit.h"

#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>

namespace {

// The credits: the version (%1) and the day the program was built (%2).
const char* const kCredits = QT_TRANSLATE_NOOP("AboutDialog", "Paletrix v%1 Final\n"
                                                              "Built on %2\n"
                                                              "Written by the Paletrix developers\n"
                                                              "Tested by the players who tried every beta\n"
                                                              "Free to use, copy and share");

// The notes: what is new and how to use the program.
const char* const kNotes = QT_TRANSLATE_NOOP(
    "AboutDialog",
    "Paletrix edits the colours and fonts of the Counter-Strike 1.6 menus.\n"
    "\n"
    "WHAT IS NEW\n"
    "\n"
    "Version 3.0\n"
    "- The preview now shows the game's own menu background behind translucent panels, lists and boxes, "
    "so every transparency looks as it will in the game.\n"
    "- New in-game scene: the scoreboard and the command menu show the colours of ClientScheme.res.\n"
    "- Press any part of the preview to select the colour and font items that paint it.\n"
    "- Change the Steam icon in the title bar of the game's panels.\n"
    "- Replace the song of the game's main menu, or bring the game's own song back.\n"
    "- English and Spanish interface.\n"
    "\n"
    "Version 2.0\n"
    "- Fonts: typeface, size, italic, underline, antialias and drop shadow of the menu fonts.\n"
    "- Transparency slider for the colours the game draws see-through.\n"
    "- Factory Default brings back the game's original scheme at any time.\n"
    "- Run the game straight from the editor.\n"
    "\n"
    "HOW TO USE IT\n"
    "\n"
    "1. On the first start the program asks where the game's hl.exe is. It remembers the place, so "
    "you are asked only once.\n"
    "2. Pick the item you want to change in the colour or font list and change it: the preview shows "
    "the result at once.\n"
    "3. Press the Save button to write your scheme into the game.\n"
    "4. Press Factory Default whenever you want the game's own colours back (then Save).\n");

// The day this file was compiled.
QDate compile_date() {
    // __DATE__ pads a one-digit day with a second space, and simplified() collapses it so "MMM d
    // yyyy" matches. The C locale reads the month abbreviation whatever the system language.
    return QLocale::c().toDate(QStringLiteral(__DATE__).simplified(), QStringLiteral("MMM d yyyy"));
}

// Both boxes share one rectangle below the credits frame. Wrapping at the widget width leaves no
// need for a horizontal bar. Each starts hidden and disabled so the unused one takes no input.
QPlainTextEdit* notes_box(const char* name, const QString& text, QWidget* parent) {
    auto* box = new QPlainTextEdit(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(7, 110, 440, 392);
    box->setReadOnly(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->hide();
    box->setEnabled(false);
    return box;
}

} // namespace

// For English, arg(day, 2) pads a one-digit day with a space, so 5 becomes " 5", matching
// __DATE__'s layout. Other languages use the translators' format with month names from that
// language's QLocale.
QString build_date_text(const QDate& date, Language language) {
    if (language == Language::English)
        return QStringLiteral("%1 %2 %3")
            .arg(QLocale::c().toString(date, QStringLiteral("MMM")))
            .arg(date.day(), 2)
            .arg(date.year());
    //: The format of the build date in the credits, as Qt's QLocale::toString(QDate, format) takes
    //: it: d the day, MMM or MMMM the month's short or full name, yyyy the year; text in single
    //: quotes is written as it is. Month names come in the interface language.
    const char* const format = QT_TRANSLATE_NOOP("AboutDialog", "MMM d yyyy");
    return QLocale(language_code(language)).toString(date, translated_text(language, "AboutDialog", format));
}

AboutDialog::AboutDialog(Language language) : QWidget(nullptr) {
    setObjectName(QStringLiteral("about_dialog"));
    const auto translate = [language](const char* context, const char* source_text) {
        return translated_text(language, context, source_text);
    };
    setWindowTitle(translate("AboutDialog", "Author Notes"));
    QFont dialog_font(QStringLiteral("Tahoma"));
    dialog_font.setPointSizeF(8.25);
    setFont(dialog_font);
    resize(455, 512);

    credits_frame_ = new FrameBox(this);
    credits_frame_->setGeometry(8, 1, 439, 100);
    credits_label_ =
        new QLabel(translated_text(language, "AboutDialog", kCredits)
                       .arg(QStringLiteral(PALETRIX_VERSION), build_date_text(compile_date(), language)),
                   credits_frame_);
    credits_label_->setGeometry(6, 14, 426, 80);
    credits_label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    credits_label_->setWordWrap(true);
    QFont credits_font(QStringLiteral("Arial"));
    credits_font.setPointSizeF(9.75);
    credits_label_->setFont(credits_font);

    // Two boxes in one place: the notes as written, and as translated into the interface language.
    english_notes_ = notes_box("english_notes", QString::fromUtf8(kNotes), this);
    translated_notes_ = notes_box("translated_notes", translated_text(language, "AboutDialog", kNotes), this);
    // Both notes boxes go to fit_label_in_frame before either is shown.
    fit_label_in_frame(*credits_label_, *credits_frame_, {english_notes_, translated_notes_});
    // Only the box for the interface language becomes enabled and visible; the other stays hidden
    // and disabled.
    QPlainTextEdit* shown = language == Language::English ? english_notes_ : translated_notes_;
    shown->setEnabled(true);
    shown->show();
}
