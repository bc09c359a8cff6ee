// SPDX-License-Identifier: GPL-3.0-or-later
#include "themes/built_in_themes.h"

#include "editor/readability.h"
#include "platform/language.h"
#include "platform/qt_translations.h"
#include "scheme/scheme_loader.h"
#include "scheme/scheme_text.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The themes as the program lists them, with the contrast each promises over black and the
// typefaces it may name.
struct ExpectedTheme {
    const char* id;
    const char* name;
    double least_item_contrast; // between two scheme colours
    QSet<QString> typefaces;
};

const QString kTahoma = QStringLiteral("Tahoma");

const std::vector<ExpectedTheme>& expected_themes() {
    static const std::vector<ExpectedTheme> themes{
        {"classic", "Classic", kReadableContrast, {kTahoma}},
        {"graphite", "Graphite", kReadableContrast, {kTahoma}},
        {"daylight", "Daylight", kReadableContrast, {kTahoma}},
        {"deep-blue", "Deep Blue", kReadableContrast, {kTahoma}},
        {"amber", "Amber", kReadableContrast, {kTahoma}},
        {"jungle", "Jungle", kReadableContrast, {kTahoma}},
        {"crimson", "Crimson", kReadableContrast, {kTahoma}},
        {"high-contrast", "High Contrast", 7.0, {kTahoma}},
        {"color-blind-safe", "Color-Blind Safe", kReadableContrast, {kTahoma}},
        {"linux-steam-deck", "Linux And Steam Deck", kReadableContrast, {QStringLiteral("DejaVu Sans")}},
    };
    return themes;
}

std::optional<QByteArray> resource_bytes(const BuiltInTheme& theme, const char* file_name) {
    QFile file(built_in_theme_folder(theme) + u'/' + QString::fromLatin1(file_name));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

LoadedScheme load_theme(const BuiltInTheme& theme, const QStringList& installed_fonts) {
    return load_scheme_pair(SchemeFileInput::bytes(resource_bytes(theme, "TrackerScheme.res")),
                            SchemeFileInput::bytes(resource_bytes(theme, "ClientScheme.res")), installed_fonts,
                            OnSchemeFault::Refuse);
}

TEST(BuiltInThemes, AreListedInOrderWithANameInEveryLanguage) {
    const auto themes = built_in_themes();
    ASSERT_EQ(themes.size(), expected_themes().size());
    QSet<QString> names_seen[kLanguages.size()];
    for (size_t i = 0; i < themes.size(); ++i) {
        const ExpectedTheme& expected = expected_themes()[i];
        EXPECT_STREQ(themes[i].id, expected.id);
        EXPECT_STREQ(themes[i].name, expected.name);
        EXPECT_EQ(built_in_theme_folder(themes[i]), QStringLiteral(":/themes/") + QLatin1String(expected.id));
        for (size_t l = 0; l < kLanguages.size(); ++l) {
            const QString name = translated_text(kLanguages[l], "BuiltInTheme", themes[i].name);
            if (kLanguages[l] != Language::English)
                EXPECT_NE(name, QLatin1String(themes[i].name)) << themes[i].id << " in language " << l;
            EXPECT_FALSE(names_seen[l].contains(name)) << "two themes named " << name.toStdString();
            names_seen[l].insert(name);
        }
    }
}

// Each theme loads as a theme is imported (the first fault refuses it), whatever fonts the
// system has: a typeface that is not installed is shown as Tahoma or the first installed one.
TEST(BuiltInThemes, LoadWithoutAFaultWhateverFontsAreInstalled) {
    const QStringList font_lists[] = {
        {},                                                                   // not known
        {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif"), kTahoma}, // Linux, fonts-wine
        {QStringLiteral("Arial"), kTahoma, QStringLiteral("Verdana")},           // Windows
        {QStringLiteral("Noto Sans")},                                           // neither family
    };
    for (const BuiltInTheme& theme : built_in_themes()) {
        for (const QStringList& fonts : font_lists) {
            const LoadedScheme loaded = load_theme(theme, fonts);
            ASSERT_TRUE(loaded.model.has_value()) << theme.id << " with " << fonts.join(", ").toStdString();
            EXPECT_TRUE(loaded.faults.isEmpty()) << theme.id;
            const FontTable& items = loaded.model->font_items;
            for (int slot = 0; slot < kItemSlots && !items[slot].name.isEmpty(); ++slot)
                EXPECT_TRUE(fonts.isEmpty() || fonts.contains(items[slot].typeface))
                    << theme.id << " shows " << items[slot].typeface.toStdString();
        }
    }
}

// The files name only the families the theme is made for: Tahoma, which Windows has and Linux
// gets with fonts-wine, and for the Linux theme DejaVu Sans.
TEST(BuiltInThemes, NameOnlyTheirOwnTypefaces) {
    const auto themes = built_in_themes();
    for (size_t i = 0; i < themes.size(); ++i) {
        const LoadedScheme loaded = load_theme(themes[i], {});
        ASSERT_TRUE(loaded.model.has_value()) << themes[i].id;
        const FontTable& items = loaded.model->font_items;
        for (int slot = 0; slot < kItemSlots && !items[slot].name.isEmpty(); ++slot)
            EXPECT_TRUE(expected_themes()[i].typefaces.contains(items[slot].typeface))
                << themes[i].id << ": " << items[slot].name.toStdString() << " is "
                << items[slot].typeface.toStdString();
    }
}

// Every text of both scenes reads over black: 4.5:1, and 7:1 for the high-contrast theme. The
// scoreboard's fixed team colours can reach no more than they have over black (Terrorist red
// 5.25:1), so they are held to 4.5:1 in every theme.
TEST(BuiltInThemes, EveryTextIsReadableOverBlack) {
    const auto themes = built_in_themes();
    for (size_t i = 0; i < themes.size(); ++i) {
        const LoadedScheme loaded = load_theme(themes[i], {});
        ASSERT_TRUE(loaded.model.has_value()) << themes[i].id;
        const std::vector<ReadabilityPair> pairs = scheme_readability(*loaded.model, QImage());
        ASSERT_FALSE(pairs.empty());
        for (const ReadabilityPair& pair : pairs) {
            const bool fixed = pair.text.kind == ColorSource::Kind::Fixed;
            const double least = fixed ? kReadableContrast : expected_themes()[i].least_item_contrast;
            EXPECT_GE(pair.ratio, least) << themes[i].id << ": " << pair.text.description().toStdString()
                                         << " on " << pair.ground.description().toStdString() << ", "
                                         << pair.where.toStdString();
        }
    }
}

// The files are exactly what Save writes for the scheme they hold, dated kBuiltInThemeDate.
TEST(BuiltInThemes, AreTheBytesSaveWrites) {
    const QString date = QString::fromLatin1(kBuiltInThemeDate);
    for (const BuiltInTheme& theme : built_in_themes()) {
        const LoadedScheme loaded = load_theme(theme, {});
        ASSERT_TRUE(loaded.model.has_value()) << theme.id;
        EXPECT_EQ(resource_bytes(theme, "TrackerScheme.res"),
                  scheme_file_bytes(loaded.model->tracker_lines.lines, date))
            << theme.id;
        EXPECT_EQ(resource_bytes(theme, "ClientScheme.res"), scheme_file_bytes(loaded.model->client_lines.lines, date))
            << theme.id;
    }
}

} // namespace
