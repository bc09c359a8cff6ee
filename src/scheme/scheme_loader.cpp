// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme/scheme_loader.h"

#include "scheme/scheme_parser.h"
#include "scheme/scheme_reading.h"

namespace {

// The working lines of `input`, or its fault.
std::variant<QStringList, SchemeFault> read_input(SchemeFile file, const SchemeFileInput& input) {
    if (input.working_lines())
        return *input.working_lines();
    return read_scheme_lines(file, input.file_bytes());
}

// Parses `file` of `model`, answering each fault with the factory text, as the editor loads the
// game's files: the file's factory lines are tried once; should they fail too (the tables were
// crowded by an earlier file), the whole factory scheme is parsed from empty tables, which
// always succeeds.
void parse_with_factory_fallback(SchemeModel& model, SchemeFile file, const QStringList& installed_fonts,
                                 QList<SchemeFault>& faults) {
    if (auto fault = parse_scheme_list(model, model.lines_of(file), installed_fonts)) {
        faults.append(*fault);
        model.restore_factory_lines(file);
        if (auto second = parse_scheme_list(model, model.lines_of(file), installed_fonts)) {
            faults.append(*second);
            model.color_items.clear();
            model.font_items.clear();
            model.restore_factory_lines(SchemeFile::Tracker);
            model.restore_factory_lines(SchemeFile::Client);
            if (auto third = parse_scheme_list(model, model.tracker_lines, installed_fonts))
                faults.append(*third);
            if (file == SchemeFile::Client)
                if (auto fourth = parse_scheme_list(model, model.client_lines, installed_fonts))
                    faults.append(*fourth);
        }
    }
}

} // namespace

LoadedScheme load_scheme_pair(const SchemeFileInput& tracker, const SchemeFileInput& client,
                              const QStringList& installed_fonts, OnSchemeFault on_fault) {
    LoadedScheme loaded;
    SchemeModel model;
    const std::pair<SchemeFile, const SchemeFileInput*> files[] = {{SchemeFile::Tracker, &tracker},
                                                                   {SchemeFile::Client, &client}};

    if (on_fault == OnSchemeFault::Refuse) {
        // Both texts first, then both parses: nothing of a refused pair is ever used.
        for (const auto& [file, input] : files) {
            auto lines = read_input(file, *input);
            if (auto* fault = std::get_if<SchemeFault>(&lines)) {
                loaded.faults.append(*fault);
                return loaded;
            }
            model.lines_of(file).lines = std::get<QStringList>(std::move(lines));
        }
        for (const auto& [file, input] : files) {
            if (auto fault = parse_scheme_list(model, model.lines_of(file), installed_fonts)) {
                loaded.faults.append(*fault);
                return loaded;
            }
        }
        loaded.model = std::move(model);
        return loaded;
    }

    for (const auto& [file, input] : files) {
        auto lines = read_input(file, *input);
        if (auto* fault = std::get_if<SchemeFault>(&lines)) {
            loaded.faults.append(*fault);
            model.restore_factory_lines(file);
        } else {
            model.lines_of(file).lines = std::get<QStringList>(std::move(lines));
        }
        parse_with_factory_fallback(model, file, installed_fonts, loaded.faults);
    }
    loaded.model = std::move(model);
    return loaded;
}

SchemeModel factory_scheme(const QStringList& installed_fonts) {
    SchemeModel model;
    model.restore_factory_lines(SchemeFile::Tracker);
    model.restore_factory_lines(SchemeFile::Client);
    parse_scheme_list(model, model.tracker_lines, installed_fonts);
    parse_scheme_list(model, model.client_lines, installed_fonts);
    return model;
}
