// SPDX-License-Identifier: GPL-3.0-or-later
#include "images/background_layout.h"

#include <QLocale>

#include <cmath>

namespace background_layout {

namespace {

bool is_separator(QChar c) {
    return c == u' ' || c == u'\t';
}

// Removes leading and trailing spaces only; tabs are part of the line.
QString trim_spaces(const QString& line) {
    qsizetype first = 0;
    qsizetype last = line.size();
    while (first < last && line.at(first) == u' ')
        ++first;
    while (last > first && line.at(last - 1) == u' ')
        --last;
    return line.mid(first, last - first);
}

// The field's leading decimal number ("12", "-3", "7.5", "40px"); 0 when it starts with none.
double leading_number(QStringView field) {
    qsizetype end = 0;
    if (end < field.size() && (field.at(end) == u'+' || field.at(end) == u'-'))
        ++end;
    qsizetype digits = 0;
    while (end < field.size() && field.at(end).isDigit() && field.at(end).unicode() < 128) {
        ++end;
        ++digits;
    }
    if (end < field.size() && field.at(end) == u'.') {
        ++end;
        while (end < field.size() && field.at(end).isDigit() && field.at(end).unicode() < 128) {
            ++end;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    bool ok = false;
    const double value = QLocale::c().toDouble(field.first(end), &ok);
    // Only overflow fails here: a number too large for a double is certainly out of range.
    return ok ? value : HUGE_VAL;
}

// The position as the layout gives it, rounded to the nearest integer with halves to even;
// nothing when it lies outside 0..kMaxPosition.
bool read_position(QStringView field, int& position) {
    const double value = leading_number(field);
    if (!(value >= -1.0 && value <= kMaxPosition + 1.0))
        return false;
    const double rounded = std::nearbyint(value); // the default rounding mode: halves to even
    if (rounded < 0 || rounded > kMaxPosition)
        return false;
    position = static_cast<int>(rounded);
    return true;
}

} // namespace

QStringList factory_layout() {
    QStringList layout{QStringLiteral("resolution   800   600")};
    const char* const rows[] = {"0", "256", "512"};
    const char* const columns[] = {"0", "256", "512", "768"};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            layout << QStringLiteral("resource/background/800_%1_%2_loading.tga      scaled      %3   %4")
                          .arg(row + 1)
                          .arg(QChar(u'a' + column))
                          .arg(QLatin1String(columns[column]), QLatin1String(rows[row]));
    return layout;
}

QStringList kept_lines(const QStringList& file_lines) {
    QStringList kept;
    for (const QString& line : file_lines) {
        if (line.startsWith(QLatin1String("//")))
            continue;
        QString trimmed = trim_spaces(line);
        if (!trimmed.isEmpty())
            kept.append(std::move(trimmed));
    }
    return kept;
}

bool header_accepted(const QStringList& layout) {
    return layout.size() < 7 || layout.first().contains(QLatin1String("resolution"), Qt::CaseInsensitive);
}

TileLine parse_tile_line(const QString& line) {
    TileLine tile;
    const qsizetype n = line.size();
    qsizetype pos = 0;
    // At least three characters from the current position to the end of the line.
    const auto three_remain = [&] { return n - pos >= 3; };
    const auto skip_separators = [&] {
        while (pos < n && is_separator(line.at(pos)))
            ++pos;
    };
    const auto read_field = [&] {
        const qsizetype start = pos;
        while (pos < n && !is_separator(line.at(pos)))
            ++pos;
        return QStringView(line).sliced(start, pos - start);
    };

    if (!line.contains(QLatin1String(".tga"), Qt::CaseInsensitive))
        return tile;
    tile.file = read_field().toString();
    if (!three_remain())
        return tile;

    tile.status = TileLine::Status::BadFields;
    skip_separators();
    if (!three_remain())
        return tile;
    read_field(); // the drawing mode ("scaled"): every tile is drawn the same way
    if (!three_remain())
        return tile;
    skip_separators();
    if (!three_remain())
        return tile;
    if (!read_position(read_field(), tile.x) || !three_remain())
        return tile;
    skip_separators();
    if (pos >= n)
        return tile;
    const QStringView y_field = read_field();
    if (y_field.isEmpty() || !read_position(y_field, tile.y))
        return tile;

    tile.status = TileLine::Status::Ok;
    return tile;
}

QString tile_path_text(const QString& game_folder, const QString& file) {
    QString path = game_folder + QStringLiteral("cstrike\\") + file;
    path.replace(u'/', u'\\');
    path.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return path;
}

} // namespace background_layout
