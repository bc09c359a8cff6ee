// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme/model_fixture.h"
#include "support/temp_game.h"

#include <QDir>
#include <QRandomGenerator>

#include <gtest/gtest.h>

TEST(NormalizeSchemeLine, Cases) {
    // Outside quotes whitespace is dropped and words are joined; quoted tokens are separated by
    // one space; trailing blanks and everything from the first "//" are dropped; a byte above 127
    // is kept.
    const struct {
        const char* raw;
        const char* normalized;
    } cases[] = {
        {"\t\t\"BaseText\"\t\t\"216 222 211 255\"", "\"BaseText\" \"216 222 211 255\""},
        {"  \"BaseText\"   \"216 222 211 255\"  // comment", "\"BaseText\" \"216 222 211 255\""},
        {"// whole line comment", ""},
        {"\t  // indented comment", ""},
        {"\"x\" \"\"", "\"x\" \"\""},
        {"BaseBorder\t\t\"InsetBorder\"", "BaseBorder\"InsetBorder\""},
        {"Colors", "Colors"},
        {"some words here", "somewordshere"},
        // A "//" inside quotes starts a comment too, closing quote included.
        {"\"url\" \"http://x\"", "\"url\" \"http:"},
        {"\"a\"\"b\"\"c\"", "\"a\" \"b\" \"c\""},
        {"\"tall\"  \"16\"\t", "\"tall\" \"16\""},
        {"", ""},
        {"\"caf\xe9\" \"1\"", "\"caf\xe9\" \"1\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(normalize_scheme_line(QString::fromLatin1(c.raw)), QString::fromLatin1(c.normalized)) << c.raw;
}

namespace {

// Reads a Tracker file written with `bytes` into tracker_lines and returns the messages shown.
class ReaderTest : public SchemeModelTest {
protected:
    // Supplies the resource folder the Tracker file is written to.
    TempGame game;

    QStringList read_tracker(const QByteArray& bytes) {
        TempGame::write(game.resource_file("TrackerScheme.res"), bytes);
        return read_tracker_path(game.resource_file("TrackerScheme.res"));
    }
    // Clears old messages so only those of this read are returned; the read goes into the session
    // model's tracker_lines.
    QStringList read_tracker_path(const QString& path) {
        platform.messages.clear();
        session.read_scheme_file(path, session.model().tracker_lines);
        return platform.message_texts();
    }

    // The factory Tracker text with `extra` more key lines inside BaseSettings, with `eol` ends.
    static QByteArray tracker_file(int extra, const char* eol = "\r\n") {
        QByteArray out;
        const QStringList& lines = factory_tracker_lines();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Each factory line is indented by a tab, which reading must remove again.
            out += "\t" + lines[i].toLatin1() + eol;
            if (i == 31) // the "{" after BaseSettings
                for (int n = 0; n < extra; ++n)
                    out += "\t\t\"Pad" + QByteArray::number(n) + "\" \"1\"" + eol;
        }
        return out;
    }
};

// Expected English messages; "\r" breaks the message into lines.
const char* kTrackerReadError = "(I/O Error) Unable To Read TrackerScheme.res File.\rSetting Default Color Scheme.";
const char* kTrackerEmpty = "TrackerScheme.res File Is Empty.\rSetting Default Color Scheme.";
const char* kTrackerNotValid = "Not A Valid TrackerScheme.res File Or File Damaged.\rSetting Default Color Scheme.";
const char* kTrackerTooLong = "Its Seems To Be a Problem Your TrackerScheme.res File, Has More Than 2002 Lines.\r"
                              "A Normal File Would Have No More Than 850 Lines.\rSetting Default Color Scheme.";

} // namespace

TEST_F(ReaderTest, OutcomesOfDamagedFiles) {
    // Megabytes of random bytes hold thousands of line ends; without them it is one long line.
    QByteArray garbage(3 * 1024 * 1024, Qt::Uninitialized);
    // A fixed seed gives the same bytes on every run.
    QRandomGenerator generator(7);
    for (char& c : garbage)
        c = char(generator.bounded(256));
    QByteArray one_line = garbage;
    // With CR and LF replaced, the garbage is one line and is rejected as not valid instead of too
    // long.
    one_line.replace('\r', 'x').replace('\n', 'x');
    const struct {
        const char* what;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"0 bytes", "", kTrackerReadError},
        {"only comments and blank lines", "// a\r\n\r\n   \t\r\n// b\r\n", kTrackerEmpty},
        {"lower-case scheme", "scheme\r\n{\r\n}\r\n", kTrackerNotValid},
        {"one line", "Scheme\r\n", kTrackerNotValid},
        {"binary garbage", garbage, kTrackerTooLong},
        {"binary garbage without line ends", one_line, kTrackerNotValid},
        {"2001 kept lines", tracker_file(1301), kTrackerTooLong},
        {"many more lines", tracker_file(5000), kTrackerTooLong},
    };
    for (const auto& c : cases) {
        const QStringList messages = read_tracker(c.bytes);
        ASSERT_FALSE(messages.isEmpty()) << c.what;
        EXPECT_EQ(messages.first(), QString::fromLatin1(c.message)) << c.what;
        // Every failed read leaves the factory Tracker text in place.
        EXPECT_EQ(session.model().tracker_lines.lines, factory_tracker_lines()) << c.what;
    }
}

TEST_F(ReaderTest, SpanishMessagesNameTheFile) {
    session.settings().language = Language::Spanish;
    EXPECT_EQ(read_tracker("").value(0),
              QString::fromUtf8("(I/O Error) Error De Lectura En Archivo TrackerScheme.res.\rSe Usara El Scheme "
                                "Predeterminado."));
    EXPECT_EQ(read_tracker("scheme\r\n{\r\n").value(0),
              QString::fromUtf8("El Archivo TrackerScheme.res No Es Valido o Esta Dañado.\rSe Usara El Scheme "
                                "Predeterminado."));
    EXPECT_EQ(read_tracker("//\r\n").value(0),
              QString::fromUtf8("El Archivo TrackerScheme.res Esta Vacio.\rSe Usara El Scheme Predeterminado."));
    EXPECT_EQ(read_tracker(tracker_file(1400)).value(0),
              QString::fromUtf8("Parece Haber Un Problema Con Su Archivo TrackerScheme.res, Tiene Mas De 2002 "
                                "Lineas.\rUn Archivo Normal No Tiene Mas De 850 Lineas.\rSe Usara El Scheme "
                                "Predeterminado."));
}

TEST_F(ReaderTest, UnreadablePathsGiveTheReadError) {
    // Both a folder at the file's path and a missing file give the read error and fall back to
    // factory text.
    QDir().mkpath(game.resource_file("TrackerScheme.res")); // a folder where the file should be
    EXPECT_EQ(read_tracker_path(game.resource_file("TrackerScheme.res")).value(0), kTrackerReadError);
    EXPECT_EQ(read_tracker_path(game.resource_file("Missing.res")).value(0), kTrackerReadError);
    EXPECT_EQ(session.model().tracker_lines.lines, factory_tracker_lines());
}

TEST_F(ReaderTest, ReadsTwoThousandKeptLinesWithAnyLineEnd) {
    // All three line-end styles are accepted.
    for (const char* eol : {"\r\n", "\n", "\r"}) {
        const QStringList messages = read_tracker(tracker_file(1300, eol));
        EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
        ASSERT_EQ(session.model().tracker_lines.size(), 2000);
        EXPECT_EQ(session.model().tracker_lines.lines.at(0), "Scheme");
        EXPECT_EQ(session.model().tracker_lines.lines.at(4), "\"BaseText\" \"216 222 211 255\"");
        // The first pad lands at 32, right after BaseSettings' "{" at 31.
        EXPECT_EQ(session.model().tracker_lines.lines.at(32), "\"Pad0\" \"1\"");
    }
}

TEST_F(ReaderTest, KeepsBytesAbove127AndDropsCommentsAndIndentation) {
    // The factory text as a player's editor might leave it: comments, odd indentation, a key
    // with a byte above 127.
    QByteArray file = "// made by hand\r\n";
    const QStringList& lines = factory_tracker_lines();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Every line gets leading blanks and a trailing comment, which reading drops.
        file += "  \t" + lines[i].toLatin1() + "\t // note\r\n";
        if (i == 31)
            file += "\t\t\"Caf\xe9\"\t\t\"1\"\r\n\t// between\r\n";
    }
    const QStringList messages = read_tracker(file);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
    // Factory lines come back in normal form (single spaces, joined border aliases).
    QStringList expected;
    for (const QString& line : lines)
        expected << normalize_scheme_line(line);
    // The extra key goes in right after the line at 31, as written into the file.
    expected.insert(32, QString::fromLatin1("\"Caf\xe9\" \"1\""));
    EXPECT_EQ(session.model().tracker_lines.lines, expected);
}
