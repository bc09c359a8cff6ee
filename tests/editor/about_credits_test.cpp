#include "editor/frame_box.h"
#include "editor/label_fit.h"
#include "editor/notes_form.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

// The credits label shows its whole text: the height its lines need fits in it, and it sits
// inside the frame's etched edge, above the notes.
void expect_whole_credits_shown(const NotesForm& notes) {
    const QLabel& credits = *notes.Label1;
    EXPECT_LE(credits.heightForWidth(credits.width()), credits.height());
    EXPECT_LE(credits.geometry().bottom(), notes.Frame1->height() - 3);
    EXPECT_GT(notes.Text1->geometry().top(), notes.Frame1->geometry().bottom());
    EXPECT_EQ(notes.Text1->geometry(), notes.Text2->geometry());
    // The window and the bottom of the notes stay where they are.
    EXPECT_EQ(notes.size(), QSize(455, 512));
    EXPECT_EQ(notes.Text1->geometry().bottom(), 110 + 392 - 1);
}

} // namespace

TEST(AboutCredits, ShowTheVersionAndAllFiveLinesInBothLanguages) {
    for (const Language language : {Language::English, Language::Spanish}) {
        SCOPED_TRACE(int(language));
        NotesForm notes(language);
        const QStringList lines = notes.Label1->text().split('\n');
        ASSERT_EQ(lines.size(), 5);
        EXPECT_EQ(lines[0], "Paletrix v3.0 Final");
        EXPECT_EQ(lines[4],
                  language == Language::English ? "Free to use, copy and share" : "Libre para usar, copiar y compartir");
        expect_whole_credits_shown(notes);
    }
}

// A desktop whose fonts have taller lines: the frame grows by what the credits need and the notes
// give up as much, so nothing is cut off and the window keeps its size.
TEST(AboutCredits, TallerLinesGrowTheFrameInsteadOfCuttingTheLastLine) {
    NotesForm notes(Language::Spanish);
    const QRect frame_before = notes.Frame1->geometry();
    const QRect label_before = notes.Label1->geometry();
    const QRect notes_before = notes.Text1->geometry();
    QFont tall = notes.Label1->font();
    tall.setPixelSize(22);
    notes.Label1->setFont(tall);
    const int needed = notes.Label1->heightForWidth(notes.Label1->width());
    ASSERT_GT(needed, label_before.height());

    fit_label_in_frame(*notes.Label1, *notes.Frame1, {notes.Text1, notes.Text2});
    const int grown = needed - label_before.height();
    EXPECT_EQ(notes.Label1->geometry(), label_before.adjusted(0, 0, 0, grown));
    EXPECT_EQ(notes.Frame1->geometry(), frame_before.adjusted(0, 0, 0, grown));
    EXPECT_EQ(notes.Text1->geometry(), notes_before.adjusted(0, grown, 0, 0));
    expect_whole_credits_shown(notes);

    // Fitting again changes nothing.
    fit_label_in_frame(*notes.Label1, *notes.Frame1, {notes.Text1, notes.Text2});
    EXPECT_EQ(notes.Frame1->geometry(), frame_before.adjusted(0, 0, 0, grown));
}
