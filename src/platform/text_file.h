// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class Platform;

// 8-bit text files. Scheme files are read and written byte for byte as Latin-1, so any byte a
// player's file holds survives a load and save unchanged. config.dat holds a file path and uses
// the system's 8-bit encoding (the ANSI code page on Windows, UTF-8 on Linux) so that any path
// the file system accepts round-trips.
enum class TextEncoding { Latin1, Local8Bit };

// Splits at CR LF, LF or lone CR. A final line end does not start another line; an empty file
// gives no lines. Nothing when the file cannot be read.
std::optional<QStringList> read_text_lines(Platform& platform, const QString& path, TextEncoding encoding,
                                           qint64 max_bytes);

QStringList split_text_lines(const QString& text);

// Every line followed by CR LF, as write_text_lines writes them.
QByteArray text_file_bytes(const QStringList& lines, TextEncoding encoding);

// Writes every line followed by CR LF, replacing the file atomically.
bool write_text_lines(Platform& platform, const QString& path, const QStringList& lines, TextEncoding encoding);
