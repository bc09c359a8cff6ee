// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the scheme files of the built-in themes: for each theme, the factory scheme with the
// theme's colours and fonts set through the same item functions the editor's changes use, written
// as Save writes it (scheme_file_bytes) with the fixed date kBuiltInThemeDate. Every run writes
// the same bytes.
//
//   make_themes THEMES_FOLDER      (the repository's assets/themes)
//
// After changing a table: run it, then `paletrix check THEMES_FOLDER/<id>` and look at both
// scenes with `paletrix render`.

#include "scheme/item_update.h"
#include "scheme/scheme_loader.h"
#include "scheme/scheme_text.h"
#include "themes/built_in_themes.h"

#include <QDir>
#include <QSaveFile>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

namespace {

// One colour item: its name, its file, the colour as 0xRRGGBB and its transparency (255 opaque).
struct ColorSetting {
    const char* name;
    bool in_tracker;
    uint32_t rgb;
    int alpha = 255;
};

ColorSetting tracker(const char* name, uint32_t rgb, int alpha = 255) {
    return {name, true, rgb, alpha};
}
ColorSetting client(const char* name, uint32_t rgb, int alpha = 255) {
    return {name, false, rgb, alpha};
}

// One font item of TrackerScheme.res.
struct FontSetting {
    const char* name;
    const char* typeface;
    float tall;
    bool antialias = false;
    bool drop_shadow = false;
};

struct ThemeDefinition {
    const char* id;
    // Every colour item is given, except for a theme that keeps the factory colours it does not
    // name (the game's own look).
    bool keeps_factory_colors = false;
    std::vector<ColorSetting> colors;
    std::vector<FontSetting> fonts; // the factory fonts where empty
};

// The fonts of the themes other than the Linux one: Tahoma is the family both a Windows system
// and a Linux one with the fonts-wine package (a dependency of the Debian package) offer.
std::vector<FontSetting> tahoma_fonts(float tall, float small, float very_small, float menu) {
    return {{"Default", "Tahoma", tall},
            {"DefaultSmall", "Tahoma", small},
            {"DefaultVerySmall", "Tahoma", very_small},
            {"MenuLarge", "Tahoma", menu, true}};
}

std::vector<ThemeDefinition> theme_definitions() {
    return {
        // The game's own look: the factory colours and fonts, with only the pairs mended that
        // the factory scheme leaves hard to read, each as close to its factory colour as will do.
        {"classic",
         true,
         {
             tracker("SelectionBG", 0x80742A),       // factory 149 136 49: white text 3.6:1
             tracker("BrightControlText", 0xDCCC64), // factory 196 181 80: checked box 3.6:1
             tracker("SliderTickColor", 0xC8D0C0),   // factory 127 140 127: 2.1:1
             client("ListBG", 0x000000, 250),        // factory alpha 150: the team rows 1.7:1
             client("SelectionBG2", 0xFFFFFF, 10),   // factory alpha 16
             client("SelectionBG", 0xFFB000, 70),    // factory alpha 100: selected entry 4.2:1
         },
         // The factory fonts, but Tahoma for the desktop menu where the factory names Verdana,
         // which Linux systems lack.
         {{"MenuLarge", "Tahoma", 18}}},

        // A dark neutral: greys, white text, a mid-grey selection.
        {"graphite",
         false,
         {
             tracker("BorderBright", 0x8A8A8A),
             tracker("BorderDark", 0x1A1A1A),
             tracker("ControlBG", 0x3A3A3A),
             tracker("WindowBG", 0x262626),
             tracker("ControlDarkBG", 0x4A4A4A),
             tracker("SelectionBG", 0x6A6A6A),
             tracker("ListBG", 0x222222),
             tracker("BaseText", 0xDADADA),
             tracker("BrightBaseText", 0xFFFFFF),
             tracker("SelectedText", 0xFFFFFF),
             tracker("DimBaseText", 0xA8A8A8),
             tracker("ControlText", 0xD0D0D0),
             tracker("BrightControlText", 0xF4F4F4),
             tracker("TitleText", 0xFFFFFF),
             tracker("SliderTickColor", 0xC0C0C0),
             tracker("SliderTrackColor", 0x161616),
             tracker("MenuColor", 0xE6E6E6),
             tracker("ArmedMenuColor", 0xFFFFFF),
             client("Menu/BgColor", 0x161616, 230),
             client("ListBG", 0x050505, 250),
             client("BorderBright", 0x9A9A9A, 160),
             client("SelectionBG", 0xFFFFFF, 40),
             client("SelectionBG2", 0xFFFFFF, 9),
             client("BrightControlText", 0xFFFFFF),
             client("DimBaseText", 0xD0D0D0),
             client("BrightBaseText", 0xFFFFFF),
         },
         tahoma_fonts(16, 13, 12, 18)},

        // A light theme: paper-grey panels and dark text; the scoreboard stays dark for the team
        // colours.
        {"daylight",
         false,
         {
             tracker("BorderBright", 0xFFFFFF),
             tracker("BorderDark", 0x8C8A84),
             tracker("ControlBG", 0xE2E0DA),
             tracker("WindowBG", 0xFAFAF7),
             tracker("ControlDarkBG", 0xC8C6C0),
             tracker("SelectionBG", 0x2F6DB5),
             tracker("ListBG", 0xFFFFFF),
             tracker("BaseText", 0x202020),
             tracker("BrightBaseText", 0x000000),
             tracker("SelectedText", 0xFFFFFF),
             tracker("DimBaseText", 0x5A5A5A),
             tracker("ControlText", 0x303030),
             tracker("BrightControlText", 0x1F4F8F),
             tracker("TitleText", 0x101010),
             tracker("SliderTickColor", 0x505050),
             tracker("SliderTrackColor", 0x9A988F),
             tracker("MenuColor", 0xF2F0EA),
             tracker("ArmedMenuColor", 0xFFFFFF),
             client("Menu/BgColor", 0xF2F0EA, 235),
             client("ListBG", 0x04070F, 250),
             client("BorderBright", 0xB8B6B0, 200),
             client("SelectionBG", 0x285FA2, 240),
             client("SelectionBG2", 0xFFFFFF, 8),
             client("BrightControlText", 0x9CC2F0),
             client("DimBaseText", 0x202020),
             client("BrightBaseText", 0xFFFFFF),
         },
         tahoma_fonts(16, 13, 12, 18)},

        // Deep blue: navy panels, cold white text, a bright blue selection.
        {"deep-blue",
         false,
         {
             tracker("BorderBright", 0x5A7AB0),
             tracker("BorderDark", 0x080E1C),
             tracker("ControlBG", 0x1B2A4A),
             tracker("WindowBG", 0x111C33),
             tracker("ControlDarkBG", 0x26385E),
             tracker("SelectionBG", 0x2E5FA8),
             tracker("ListBG", 0x0E1729),
             tracker("BaseText", 0xD6E2F5),
             tracker("BrightBaseText", 0xFFFFFF),
             tracker("SelectedText", 0xFFFFFF),
             tracker("DimBaseText", 0x8FA6CC),
             tracker("ControlText", 0xC8D6EE),
             tracker("BrightControlText", 0x8CCBFF),
             tracker("TitleText", 0xFFFFFF),
             tracker("SliderTickColor", 0xA8BCE0),
             tracker("SliderTrackColor", 0x070C18),
             tracker("MenuColor", 0xDCE8FA),
             tracker("ArmedMenuColor", 0xFFFFFF),
             client("Menu/BgColor", 0x0A1228, 230),
             client("ListBG", 0x04081A, 250),
             client("BorderBright", 0x4F7FD0, 200),
             client("SelectionBG", 0x3A78D8, 90),
             client("SelectionBG2", 0x5080FF, 12),
             client("BrightControlText", 0x9CC8FF),
             client("DimBaseText", 0x9CC8FF),
             client("BrightBaseText", 0xFFFFFF),
         },
         tahoma_fonts(16, 13, 12, 18)},

        // Amber: dark brown panels and warm orange text, as an old amber screen.
        {"amber",
         false,
         {
             tracker("BorderBright", 0xA07840),
             tracker("BorderDark", 0x140C04),
             tracker("ControlBG", 0x3A2A18),
             tracker("WindowBG", 0x281C0E),
             tracker("ControlDarkBG", 0x4A3620),
             tracker("SelectionBG", 0x8A5A10),
             tracker("ListBG", 0x22180C),
             tracker("BaseText", 0xF0D8B0),
             tracker("BrightBaseText", 0xFFF0D8),
             tracker("SelectedText", 0xFFFFFF),
             tracker("DimBaseText", 0xC09A68),
             tracker("ControlText", 0xE8D0A8),
             tracker("BrightControlText", 0xFFB840),
             tracker("TitleText", 0xFFD890),
             tracker("SliderTickColor", 0xD8B080),
             tracker("SliderTrackColor", 0x140C04),
             tracker("MenuColor", 0xFFD890),
             tracker("ArmedMenuColor", 0xFFF0D0),
             client("Menu/BgColor", 0x1A1008, 230),
             client("ListBG", 0x0C0804, 250),
             client("BorderBright", 0xD08A20, 160),
             client("SelectionBG", 0xFFA000, 60),
             client("SelectionBG2", 0xFFB000, 10),
             client("BrightControlText", 0xFFC040),
             client("DimBaseText", 0xFFB000),
             client("BrightBaseText", 0xFFE6B0),
         },
         tahoma_fonts(16, 13, 12, 18)},

        // Jungle: deep forest greens with a lime accent.
        {"jungle",
         false,
         {
             tracker("BorderBright", 0x6F9A5A),
             tracker("BorderDark", 0x0A1408),
             tracker("ControlBG", 0x22361E),
             tracker("WindowBG", 0x162614),
             tracker("ControlDarkBG", 0x2E4828),
             tracker("SelectionBG", 0x3E7A2C),
             tracker("ListBG", 0x121F10),
             tracker("BaseText", 0xD8EBC8),
             tracker("BrightBaseText", 0xFFFFFF),
             tracker("SelectedText", 0xFFFFFF),
             tracker("DimBaseText", 0x9CB88A),
             tracker("ControlText", 0xCCE0BC),
             tracker("BrightControlText", 0xB4E86E),
             tracker("TitleText", 0xF0FFE0),
             tracker("SliderTickColor", 0xB0CC9C),
             tracker("SliderTrackColor", 0x0A1208),
             tracker("MenuColor", 0xDCF0C8),
             tracker("ArmedMenuColor", 0xF0FFE0),
             client("Menu/BgColor", 0x0C1A0A, 230),
             client("ListBG", 0x040804, 250),
             client("BorderBright", 0x78B050, 170),
             client("SelectionBG", 0x8CD050, 60),
             client("SelectionBG2", 0x8CD050, 9),
             client("BrightControlText", 0xB4E86E),
             client("DimBaseText", 0xB4E86E),
             client("BrightBaseText", 0xF0FFE0),
         },
         tahoma_fonts(16, 13, 12, 18)},

        // Crimson: dark wine panels, warm white text, a deep red selection.
        {"crimson",
         false,
         {
             tracker("BorderBright", 0xA05058),
             tracker("BorderDark", 0x140406),
             tracker("ControlBG", 0x3A1518),
             tracker("WindowBG", 0x2A0E10),
             tracker("ControlDarkBG", 0x4C1E22),
             tracker("SelectionBG", 0x9A1E28),
             tracker("ListBG", 0x200A0C),
             tracker("BaseText", 0xF2DADA),
             tracker("BrightBaseText", 0xFFFFFF),
             tracker("SelectedText", 0xFFFFFF),
             tracker("DimBaseText", 0xC89A9A),
             tracker("ControlText", 0xEAD0D0),
             tracker("BrightControlText", 0xFF9A8A),
             tracker("TitleText", 0xFFFFFF),
             tracker("SliderTickColor", 0xD8A8A8),
             tracker("SliderTrackColor", 0x100304),
             tracker("MenuColor", 0xF8DCDC),
             tracker("ArmedMenuColor", 0xFFFFFF),
             client("Menu/BgColor", 0x1A0608, 230),
             client("ListBG", 0x0E0304, 250),
             client("BorderBright", 0xC03040, 170),
             client("SelectionBG", 0xE03040, 70),
             client("SelectionBG2", 0xFF4050, 10),
             client("BrightControlText", 0xFF9A8A),
             client("DimBaseText", 0xF0B0B0),
             client("BrightBaseText", 0xFFFFFF),
         },
         tahoma_fonts(16, 13, 12, 18)},

        // High contrast: black grounds, white text, a yellow selection with black text; every
        // pair of two scheme colours at 7:1 or more.
        {"high-contrast",
         false,
         {
             tracker("BorderBright", 0xFFFFFF),
             tracker("BorderDark", 0xFFFFFF),
             tracker("ControlBG", 0x000000),
             tracker("WindowBG", 0x000000),
             tracker("ControlDarkBG", 0x303030),
             tracker("SelectionBG", 0xFFFF00),
             tracker("ListBG", 0x000000),
             tracker("BaseText", 0xFFFFFF),
             tracker("BrightBaseText", 0xFFFF00),
             tracker("SelectedText", 0x000000),
             tracker("DimBaseText", 0xD0D0D0),
             tracker("ControlText", 0xFFFFFF),
             tracker("BrightControlText", 0x00FFFF),
             tracker("TitleText", 0xFFFFFF),
             tracker("SliderTickColor", 0xFFFFFF),
             tracker("SliderTrackColor", 0x808080),
             tracker("MenuColor", 0xFFFFFF),
             tracker("ArmedMenuColor", 0xFFFF00),
             client("Menu/BgColor", 0x000000, 255),
             client("ListBG", 0x000000, 255),
             client("BorderBright", 0xFFFFFF, 255),
             client("SelectionBG", 0xFFFF00, 255),
             client("SelectionBG2", 0xFFFFFF, 8),
             client("BrightControlText", 0xFFFF00),
             client("DimBaseText", 0xFFFFFF),
             client("BrightBaseText", 0x000000),
         },
         tahoma_fonts(17, 14, 13, 20)},

        // Safe for red-green colour blindness: blue and orange, every state told apart by
        // lightness as well as by hue.
        {"color-blind-safe",
         false,
         {
             tracker("BorderBright", 0x7A8CA8),
             tracker("BorderDark", 0x0A101A),
             tracker("ControlBG", 0x1F2A3A),
             tracker("WindowBG", 0x141C28),
             tracker("ControlDarkBG", 0x2A3850),
             tracker("SelectionBG", 0xF0A030),
             tracker("ListBG", 0x101824),
             tracker("BaseText", 0xE2E8F0),
             tracker("BrightBaseText", 0xFFFFFF),
             tracker("SelectedText", 0x101010),
             tracker("DimBaseText", 0xA0B0C4),
             tracker("ControlText", 0x98A6B8),
             tracker("BrightControlText", 0xFFB44A),
             tracker("TitleText", 0xFFFFFF),
             tracker("SliderTickColor", 0xB8C4D4),
             tracker("SliderTrackColor", 0x080C14),
             tracker("MenuColor", 0xC4D0E0),
             tracker("ArmedMenuColor", 0xFFE0B0),
             client("Menu/BgColor", 0x0C1420, 235),
             client("ListBG", 0x060A12, 250),
             client("BorderBright", 0x5C8AC8, 190),
             client("SelectionBG", 0xF0A030, 230),
             client("SelectionBG2", 0x5080C0, 14),
             client("BrightControlText", 0xFFB44A),
             client("DimBaseText", 0xA8CCF5),
             client("BrightBaseText", 0x101010),
         },
         tahoma_fonts(16, 13, 12, 18)},

        // Linux and the Steam Deck: DejaVu Sans, which every Linux desktop has (the game's
        // Tahoma and Verdana are missing there), a size larger for the Deck's small screen;
        // dark slate with the Deck's blue.
        {"linux-steam-deck",
         false,
         {
             tracker("BorderBright", 0x5C6470),
             tracker("BorderDark", 0x0C0E12),
             tracker("ControlBG", 0x23262E),
             tracker("WindowBG", 0x1A1D23),
             tracker("ControlDarkBG", 0x2E323C),
             tracker("SelectionBG", 0x0B6FC4),
             tracker("ListBG", 0x16181D),
             tracker("BaseText", 0xDCE2EA),
             tracker("BrightBaseText", 0xFFFFFF),
             tracker("SelectedText", 0xFFFFFF),
             tracker("DimBaseText", 0x9AA4B2),
             tracker("ControlText", 0xC6CED8),
             tracker("BrightControlText", 0x59BFFF),
             tracker("TitleText", 0xFFFFFF),
             tracker("SliderTickColor", 0xAEB8C6),
             tracker("SliderTrackColor", 0x0C0E12),
             tracker("MenuColor", 0xE8ECF2),
             tracker("ArmedMenuColor", 0xA8DCFF),
             client("Menu/BgColor", 0x101217, 235),
             client("ListBG", 0x08090C, 250),
             client("BorderBright", 0x1A9FFF, 160),
             client("SelectionBG", 0x1A9FFF, 70),
             client("SelectionBG2", 0x1A9FFF, 10),
             client("BrightControlText", 0x59BFFF),
             client("DimBaseText", 0xDCE2EA),
             client("BrightBaseText", 0xFFFFFF),
         },
         {{"Default", "DejaVu Sans", 15},
          {"DefaultSmall", "DejaVu Sans", 13},
          {"DefaultVerySmall", "DejaVu Sans", 12},
          {"MenuLarge", "DejaVu Sans", 17, true}}},
    };
}

bool fail(const QString& message) {
    std::fprintf(stderr, "make_themes: %s\n", qPrintable(message));
    return false;
}

// The theme's scheme: the factory scheme with the theme's items set. The typefaces are kept as
// named (no installed-font list), so the files are the same on every machine.
bool build_scheme(const ThemeDefinition& theme, SchemeModel& model) {
    model = factory_scheme({});
    const QString id = QString::fromLatin1(theme.id);
    std::vector<int> set_slots;
    for (const ColorSetting& color : theme.colors) {
        const int slot = model.color_items.find(QString::fromLatin1(color.name), color.in_tracker);
        if (slot < 0)
            return fail(id + QStringLiteral(": no colour item ") + QString::fromLatin1(color.name));
        for (int seen : set_slots)
            if (seen == slot)
                return fail(id + QStringLiteral(": colour given twice: ") + QString::fromLatin1(color.name));
        set_slots.push_back(slot);
        set_color_item(model, slot, int16_t((color.rgb >> 16) & 0xFF), int16_t((color.rgb >> 8) & 0xFF),
                       int16_t(color.rgb & 0xFF), int16_t(color.alpha));
    }
    if (!theme.keeps_factory_colors && int(set_slots.size()) != model.color_items.first_free_slot())
        return fail(id + QStringLiteral(": not every colour item is given"));
    for (const FontSetting& font : theme.fonts) {
        const int slot = model.font_items.find(QString::fromLatin1(font.name), true);
        if (slot < 0)
            return fail(id + QStringLiteral(": no font item ") + QString::fromLatin1(font.name));
        const FontBlockWrite written = set_font_item(model, slot, QString::fromLatin1(font.typeface), font.tall,
                                                     false, false, font.antialias, font.drop_shadow);
        if (written != FontBlockWrite::Written)
            return fail(id + QStringLiteral(": font not written: ") + QString::fromLatin1(font.name));
    }
    return true;
}

bool write_file(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return fail(QStringLiteral("cannot write ") + path);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_themes THEMES_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const std::vector<ThemeDefinition> definitions = theme_definitions();
    const std::span<const BuiltInTheme> listed = built_in_themes();
    if (definitions.size() != listed.size())
        return fail(QStringLiteral("the tables and built_in_themes() differ")), 1;
    const QString date = QString::fromLatin1(kBuiltInThemeDate);
    for (size_t i = 0; i < definitions.size(); ++i) {
        const ThemeDefinition& theme = definitions[i];
        if (qstrcmp(theme.id, listed[i].id) != 0)
            return fail(QStringLiteral("theme %1 is listed as %2").arg(theme.id, listed[i].id)), 1;
        SchemeModel model;
        if (!build_scheme(theme, model))
            return 1;
        const QString theme_folder = folder + u'/' + QString::fromLatin1(theme.id);
        if (!QDir().mkpath(theme_folder))
            return fail(QStringLiteral("cannot create ") + theme_folder), 1;
        if (!write_file(theme_folder + QStringLiteral("/TrackerScheme.res"),
                        scheme_file_bytes(model.tracker_lines.lines, date)) ||
            !write_file(theme_folder + QStringLiteral("/ClientScheme.res"),
                        scheme_file_bytes(model.client_lines.lines, date)))
            return 1;
        std::printf("%s\n", qPrintable(theme_folder));
    }
    return 0;
}
