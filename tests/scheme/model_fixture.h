// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/scheme_document.h"
#include "editor/scheme_fault_text.h"
#include "scheme/catalogue.h"
#include "scheme/scheme_loader.h"
#include "scheme/scheme_model.h"
#include "scheme/scheme_text.h"
#include "support/factory_line_edits.h"
#include "support/language_name.h"
#include "support/qt_printers.h"
#include "support/recording_view.h"
#include "support/scripted_platform.h"

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const SchemeFault& fault, std::ostream* os) {
    static const char* const kinds[] = {"Unreadable", "TooManyLines", "Empty",
                                        "NotAScheme", "LineError",    "ProcessingError"};
    *os << "{" << file_name_of(fault.file).toStdString() << ", " << kinds[static_cast<int>(fault.kind)]
        << ", line " << fault.line << "}";
}

// The installed fonts as the editor lists them: sorted without regard to case.
inline QStringList sorted_fonts(const QStringList& fonts) {
    QStringList sorted;
    for (const QString& font : fonts)
        insert_sorted(sorted, font);
    return sorted;
}

// `model` with its items labelled in `language`, as the editor's document shows it.
inline SchemeModel labelled(const SchemeModel& model, Language language = Language::English) {
    SchemeDocument document;
    document.set_language(language);
    document.open(model);
    return document.model();
}

// A scheme read from a Tracker and a Client list the way Load reads the game's files (each fault
// answered by the factory text), with the installed fonts of the platform double (Tahoma,
// Verdana, Arial).
class SchemeModelTest : public ::testing::Test {
protected:
    QStringList installed_fonts = sorted_fonts(ScriptedPlatform().fonts);
    SchemeModel model;
    QList<SchemeFault> faults; // the faults the last parse_pair met, in order

    // Parses a Tracker and a Client list the way Load does after reading the two files.
    void parse_pair(const QStringList& tracker, const QStringList& client) {
        LoadedScheme loaded =
            load_scheme_pair(SchemeFileInput::lines(tracker), SchemeFileInput::lines(client), installed_fonts,
                             OnSchemeFault::UseFactoryText);
        faults = loaded.faults;
        ASSERT_TRUE(loaded.model.has_value()) << "the factory text always gives a scheme";
        model = std::move(*loaded.model);
    }
    void parse_factory() { parse_pair(factory_tracker_lines(), factory_client_lines()); }

    // Load's messages for the faults of the last parse_pair, in `language`.
    QStringList messages(Language language = Language::English) const {
        QStringList texts;
        for (const SchemeFault& fault : faults)
            texts << factory_fallback_message(fault, language);
        return texts;
    }

    int color_count() const { return model.color_items.first_free_slot(); }
    int font_count() const { return model.font_items.first_free_slot(); }
    const ColorItem& color(const char* name, bool in_tracker) const {
        const int slot = model.color_items.find(QString::fromLatin1(name), in_tracker);
        EXPECT_GE(slot, 0) << name;
        return model.color_items[slot < 0 ? 0 : slot];
    }
    const FontItem& font(const char* name) const {
        const int slot = model.font_items.find(QString::fromLatin1(name), true);
        EXPECT_GE(slot, 0) << name;
        return model.font_items[slot < 0 ? 0 : slot];
    }
};
