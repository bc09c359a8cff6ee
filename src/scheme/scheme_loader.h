// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scheme/scheme_fault.h"
#include "scheme/scheme_model.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <optional>

// The one way from the contents of a Tracker + Client pair of scheme files to a scheme.

// One file of the pair as the loader takes it: the file's bytes (nothing when it could not be
// read), or working lines already read (the file of a scheme in use that a theme leaves as it is).
class SchemeFileInput {
public:
    static SchemeFileInput bytes(std::optional<QByteArray> contents) {
        SchemeFileInput input;
        input.bytes_ = std::move(contents);
        return input;
    }
    static SchemeFileInput lines(QStringList working_lines) {
        SchemeFileInput input;
        input.lines_ = std::move(working_lines);
        return input;
    }
    const std::optional<QByteArray>& file_bytes() const { return bytes_; }
    const std::optional<QStringList>& working_lines() const { return lines_; }

private:
    std::optional<QByteArray> bytes_;
    std::optional<QStringList> lines_;
};

// What a fault in either file does.
enum class OnSchemeFault {
    // The file is replaced by its factory text and loading goes on (the game's own files: the
    // editor always opens a scheme). Every fault met is listed, in the order met.
    UseFactoryText,
    // Nothing is loaded; the first fault is returned (a theme or a command-line scheme: something
    // else than what was asked for is never used).
    Refuse,
};

struct LoadedScheme {
    // The scheme; nothing when a fault refused it.
    std::optional<SchemeModel> model;
    // The faults met, in order. With a model they were answered by the factory text.
    QList<SchemeFault> faults;
};

// Reads and parses both files into a scheme: the Tracker file, then the Client file, each read by
// read_scheme_lines and parsed by parse_scheme_list with `installed_fonts` (sorted, as the editor
// lists them; empty when unknown).
LoadedScheme load_scheme_pair(const SchemeFileInput& tracker, const SchemeFileInput& client,
                              const QStringList& installed_fonts, OnSchemeFault on_fault);

// The scheme of the factory text, as a fresh load of it gives.
SchemeModel factory_scheme(const QStringList& installed_fonts);
