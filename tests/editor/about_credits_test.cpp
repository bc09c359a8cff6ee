#include "editor/about_dialog.h"
#include "editor/frame_box.h"
#include "editor/label_fit.h"
#include "support/language_name.h"

#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

// The credits label shows its whole text: the height its lines need fits in it, and it sits
// inside the frame's etched edge, above the notes.
void expect_whole_credits_shown(const AboutDialog& notes) {
    const QLabel& credits = *notes.credits_label();
    EXPECT_LE(credits.heightForWidth(credits.width()), credits.height());
    EXPECT_LE(credits.geometry().bottom(), notes.credits_frame()->height() - 3);
    EXPECT_GT(notes.english_notes()->geometry().top(), notes.credits_frame()->geometry().bottom());
    EXPECT_EQ(notes.english_notes()->geometry(), notes.translated_notes()->geometry());
    // The window and the bottom of the notes stay where they are.
    EXPECT_EQ(notes.size(), QSize(455, 512));
    EXPECT_EQ(notes.english_notes()->geometry().bottom(), 110 + 392 - 1);
}

} // namespace

TEST(AboutCredits, ShowTheVersionAndAllFiveLinesInBothLanguages) {
    for (const Language language : {Language::English, Language::Spanish}) {
        SCOPED_TRACE(int(language));
        AboutDialog notes(language);
        const QStringList lines = notes.credits_label()->text().split('\n');
        ASSERT_EQ(lines.size(), 5);
        EXPECT_EQ(lines[0], "Paletrix v3.0 Final");
        EXPECT_EQ(lines[4], language == Language::English ? "Free to use, copy and share"
                                                          : "Libre para usar, copiar y compartir");
        expect_whole_credits_shown(notes);
    }
}

// The build date as each language writes dates; English keeps the compiler's own form.
TEST(AboutCredits, TheBuildDateIsWrittenAsTheLanguageWritesDates) {
    const struct {
        Language language;
        QDate date;
        const char* text;
    } cases[] = {
        {Language::English, {2025, 1, 5}, "Jan  5 2025"},
        {Language::English, {2026, 12, 13}, "Dec 13 2026"},
        {Language::Spanish, {2025, 1, 5}, "5 de enero de 2025"},
        {Language::Russian, {2025, 1, 5}, "5 января 2025 г."},
        {Language::Russian, {2026, 12, 13}, "13 декабря 2026 г."},
        {Language::BrazilianPortuguese, {2026, 12, 13}, "13 de dezembro de 2026"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(build_date_text(c.date, c.language), QString::fromUtf8(c.text))
            << language_name(c.language);

    // The credits' second line: the words of the language, then a date it can read back.
    const struct {
        Language language;
        QLocale locale;
        const char* built_on;
        const char* format;
    } credits[] = {
        {Language::English, QLocale::c(), "Built on ", "MMM d yyyy"},
        {Language::Spanish, QLocale(QStringLiteral("es")), "Compilado el ", "d 'de' MMMM 'de' yyyy"},
        {Language::Russian, QLocale(QStringLiteral("ru")), "Собрано ", "d MMMM yyyy 'г'."},
        {Language::BrazilianPortuguese, QLocale(QStringLiteral("pt_BR")), "Compilado em ",
         "d 'de' MMMM 'de' yyyy"},
    };
    for (const auto& c : credits) {
        SCOPED_TRACE(language_name(c.language));
        AboutDialog notes(c.language);
        const QString line = notes.credits_label()->text().split('\n').value(1);
        ASSERT_TRUE(line.startsWith(QString::fromUtf8(c.built_on))) << line.toStdString();
        const QString date = line.mid(QString::fromUtf8(c.built_on).size()).simplified();
        EXPECT_TRUE(c.locale.toDate(date, QString::fromUtf8(c.format)).isValid()) << line.toStdString();
    }
}

// A desktop whose fonts have taller lines: the frame grows by what the credits need and the notes
// give up as much, so nothing is cut off and the window keeps its size.
TEST(AboutCredits, TallerLinesGrowTheFrameInsteadOfCuttingTheLastLine) {
    AboutDialog notes(Language::Spanish);
    const QRect frame_before = notes.credits_frame()->geometry();
    const QRect label_before = notes.credits_label()->geometry();
    const QRect notes_before = notes.english_notes()->geometry();
    QFont tall = notes.credits_label()->font();
    tall.setPixelSize(22);
    notes.credits_label()->setFont(tall);
    const int needed = notes.credits_label()->heightForWidth(notes.credits_label()->width());
    ASSERT_GT(needed, label_before.height());

    fit_label_in_frame(*notes.credits_label(), *notes.credits_frame(),
                       {notes.english_notes(), notes.translated_notes()});
    const int grown = needed - label_before.height();
    EXPECT_EQ(notes.credits_label()->geometry(), label_before.adjusted(0, 0, 0, grown));
    EXPECT_EQ(notes.credits_frame()->geometry(), frame_before.adjusted(0, 0, 0, grown));
    EXPECT_EQ(notes.english_notes()->geometry(), notes_before.adjusted(0, grown, 0, 0));
    expect_whole_credits_shown(notes);

    // Fitting again changes nothing.
    fit_label_in_frame(*notes.credits_label(), *notes.credits_frame(),
                       {notes.english_notes(), notes.translated_notes()});
    EXPECT_EQ(notes.credits_frame()->geometry(), frame_before.adjusted(0, 0, 0, grown));
}
