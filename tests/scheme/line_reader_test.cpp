// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme/model_fixture.h"
#include "scheme/scheme_reading.h"

#include <QRandomGenerator>

#include <optional>
#include <variant>

#include <gtest/gtest.h>

TEST(NormalizeSchemeLine, Cases) {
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
        EXPECT_EQ(normalize_scheme_line(QString::fromLatin1(c.raw)), QString::fromLatin1(c.normalized))
            << c.raw;
}

namespace {

// Reads a Tracker file of `bytes` the way Load does, with the faults it met.
class ReaderTest : public SchemeModelTest {
protected:
    // The Tracker file read as the game's file beside a factory Client file: the fault met, if any,
    // and the working Tracker lines Load is left with.
    std::optional<SchemeFault> read_tracker(const std::optional<QByteArray>& bytes) {
        LoadedScheme loaded =
            load_scheme_pair(SchemeFileInput::bytes(bytes), SchemeFileInput::lines(factory_client_lines()),
                             installed_fonts, OnSchemeFault::UseFactoryText);
        faults = loaded.faults;
        model = *loaded.model;
        // The reading alone gives the same fault, or the lines the loader parsed.
        const auto read = read_scheme_lines(SchemeFile::Tracker, bytes);
        if (const auto* fault = std::get_if<SchemeFault>(&read)) {
            EXPECT_EQ(faults.value(0), *fault);
        } else {
            read_lines = std::get<QStringList>(read);
        }
        return faults.isEmpty() ? std::nullopt : std::optional<SchemeFault>(faults.first());
    }
    QStringList read_lines; // the lines the last good read gave

    // The factory Tracker text with `extra` more key lines inside BaseSettings, with `eol` ends.
    static QByteArray tracker_file(int extra, const char* eol = "\r\n") {
        QByteArray out;
        const QStringList& lines = factory_tracker_lines();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            out += "\t" + lines[i].toLatin1() + eol;
            if (i == 31) // the "{" after BaseSettings
                for (int n = 0; n < extra; ++n)
                    out += "\t\t\"Pad" + QByteArray::number(n) + "\" \"1\"" + eol;
        }
        return out;
    }
};

const char* kTrackerReadError =
    "(I/O Error) Unable To Read TrackerScheme.res File.\rSetting Default Color Scheme.";
const char* kTrackerEmpty = "TrackerScheme.res File Is Empty.\rSetting Default Color Scheme.";
const char* kTrackerNotValid =
    "Not A Valid TrackerScheme.res File Or File Damaged.\rSetting Default Color Scheme.";
const char* kTrackerTooLong =
    "Its Seems To Be a Problem Your TrackerScheme.res File, Has More Than 2002 Lines.\r"
    "A Normal File Would Have No More Than 850 Lines.\rSetting Default Color Scheme.";

SchemeFault tracker_fault(SchemeFault::Kind kind, qsizetype line = 0) {
    return {SchemeFile::Tracker, kind, line};
}

} // namespace

TEST_F(ReaderTest, OutcomesOfDamagedFiles) {
    // Megabytes of random bytes hold thousands of line ends; without them it is one long line.
    QByteArray garbage(3 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char& c : garbage)
        c = char(generator.bounded(256));
    QByteArray one_line = garbage;
    one_line.replace('\r', 'x').replace('\n', 'x');
    using Kind = SchemeFault::Kind;
    const struct {
        const char* what;
        std::optional<QByteArray> bytes;
        SchemeFault fault;
        const char* message;
    } cases[] = {
        {"0 bytes", QByteArray(""), tracker_fault(Kind::Unreadable), kTrackerReadError},
        {"unreadable", std::nullopt, tracker_fault(Kind::Unreadable), kTrackerReadError},
        {"only comments and blank lines", QByteArray("// a\r\n\r\n   \t\r\n// b\r\n"),
         tracker_fault(Kind::Empty), kTrackerEmpty},
        {"lower-case scheme", QByteArray("scheme\r\n{\r\n}\r\n"), tracker_fault(Kind::NotAScheme),
         kTrackerNotValid},
        {"one line", QByteArray("Scheme\r\n"), tracker_fault(Kind::NotAScheme), kTrackerNotValid},
        {"binary garbage", garbage, tracker_fault(Kind::TooManyLines, 2002), kTrackerTooLong},
        {"binary garbage without line ends", one_line, tracker_fault(Kind::NotAScheme), kTrackerNotValid},
        {"2001 kept lines", tracker_file(1301), tracker_fault(Kind::TooManyLines, 2002), kTrackerTooLong},
        {"many more lines", tracker_file(5000), tracker_fault(Kind::TooManyLines, 2002), kTrackerTooLong},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(read_tracker(c.bytes), c.fault);
        ASSERT_FALSE(messages().isEmpty());
        EXPECT_EQ(messages().first(), QString::fromLatin1(c.message));
        EXPECT_EQ(model.tracker_lines.lines, tracker_after_load());
    }
}

TEST_F(ReaderTest, SpanishMessagesNameTheFile) {
    read_tracker(QByteArray(""));
    EXPECT_EQ(
        messages(Language::Spanish).value(0),
        QString::fromUtf8("(I/O Error) Error De Lectura En Archivo TrackerScheme.res.\rSe Usara El Scheme "
                          "Predeterminado."));
    read_tracker(QByteArray("scheme\r\n{\r\n"));
    EXPECT_EQ(
        messages(Language::Spanish).value(0),
        QString::fromUtf8("El Archivo TrackerScheme.res No Es Valido o Esta Dañado.\rSe Usara El Scheme "
                          "Predeterminado."));
    read_tracker(QByteArray("//\r\n"));
    EXPECT_EQ(
        messages(Language::Spanish).value(0),
        QString::fromUtf8("El Archivo TrackerScheme.res Esta Vacio.\rSe Usara El Scheme Predeterminado."));
    read_tracker(tracker_file(1400));
    EXPECT_EQ(
        messages(Language::Spanish).value(0),
        QString::fromUtf8("Parece Haber Un Problema Con Su Archivo TrackerScheme.res, Tiene Mas De 2002 "
                          "Lineas.\rUn Archivo Normal No Tiene Mas De 850 Lineas.\rSe Usara El Scheme "
                          "Predeterminado."));
}

TEST_F(ReaderTest, ReadsTwoThousandKeptLinesWithAnyLineEnd) {
    for (const char* eol : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(eol[0] == '\r' ? (eol[1] ? "CR LF" : "CR") : "LF");
        EXPECT_EQ(read_tracker(tracker_file(1300, eol)), std::nullopt);
        EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
        ASSERT_EQ(read_lines.size(), 2000);
        EXPECT_EQ(read_lines.at(0), "Scheme");
        EXPECT_EQ(read_lines.at(4), "\"BaseText\" \"216 222 211 255\"");
        EXPECT_EQ(read_lines.at(32), "\"Pad0\" \"1\"");
    }
}

TEST_F(ReaderTest, KeepsBytesAbove127AndDropsCommentsAndIndentation) {
    // The factory text as a player's editor might leave it: comments, odd indentation, a key
    // with a byte above 127.
    QByteArray file = "// made by hand\r\n";
    const QStringList& lines = factory_tracker_lines();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        file += "  \t" + lines[i].toLatin1() + "\t // note\r\n";
        if (i == 31)
            file += "\t\t\"Caf\xe9\"\t\t\"1\"\r\n\t// between\r\n";
    }
    EXPECT_EQ(read_tracker(file), std::nullopt);
    EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
    // Factory lines come back in normal form (single spaces, joined border aliases).
    QStringList expected;
    for (const QString& line : lines)
        expected << normalize_scheme_line(line);
    expected.insert(32, QString::fromLatin1("\"Caf\xe9\" \"1\""));
    EXPECT_EQ(read_lines, expected);
}
