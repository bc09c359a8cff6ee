// SPDX-License-Identifier: GPL-3.0-or-later
#include "scheme/steam_libraries.h"

#include "platform/game_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <optional>

namespace {

// ---- libraryfolders.vdf ---------------------------------------------------------------------

// A key or value longer than this cannot be a usable path (kMaxLibraryPathLength characters
// of up to four UTF-8 bytes each); it is read past and not kept.
constexpr qsizetype kMaxTokenBytes = 4 * kMaxLibraryPathLength;
// Blocks nested deeper than this are read past without keeping their names.
constexpr int kMaxDepth = 16;

struct Token {
    enum class Kind { Text, Open, Close, End };
    Kind kind = Kind::End;
    QByteArray text;
    bool whole = true; // false when the text was longer than kMaxTokenBytes
};

// Splits a KeyValues text into quoted or bare texts and braces. Every call moves forward by at
// least one byte or returns End, so a pass over any input takes one walk through it.
class VdfTokens {
public:
    explicit VdfTokens(QByteArrayView text) : text_(text) {}

    Token next() {
        for (;;) {
            while (pos_ < text_.size() && is_blank(text_[pos_]))
                ++pos_;
            if (pos_ >= text_.size())
                return {};
            const char c = text_[pos_];
            if (c == '/' && at(pos_ + 1) == '/') {
                skip_line();
                continue;
            }
            if (c == '[') {
                // A platform condition such as [$WIN32] after a value: it names no path.
                skip_condition();
                continue;
            }
            if (c == '{' || c == '}') {
                ++pos_;
                return {c == '{' ? Token::Kind::Open : Token::Kind::Close, {}, true};
            }
            if (c == '"')
                return quoted();
            return bare();
        }
    }

private:
    static bool is_blank(char c) { return static_cast<unsigned char>(c) <= ' '; }
    char at(qsizetype i) const { return i < text_.size() ? text_[i] : '\0'; }

    void skip_line() {
        while (pos_ < text_.size() && text_[pos_] != '\n')
            ++pos_;
    }
    void skip_condition() {
        while (pos_ < text_.size() && text_[pos_] != ']' && text_[pos_] != '\n')
            ++pos_;
        if (pos_ < text_.size())
            ++pos_;
    }

    static void append(Token& token, char c) {
        if (token.text.size() < kMaxTokenBytes)
            token.text.append(c);
        else
            token.whole = false;
    }

    Token quoted() {
        Token token{Token::Kind::Text, {}, true};
        ++pos_; // opening quote
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            if (c == '"')
                return token;
            if (c != '\\' || pos_ >= text_.size()) {
                append(token, c);
                continue;
            }
            // Steam writes backslashes and quotes escaped. An unknown escape keeps its backslash,
            // so a hand-written "D:\Games" still reads as written.
            switch (text_[pos_]) {
            case '\\':
                append(token, '\\');
                ++pos_;
                break;
            case '"':
                append(token, '"');
                ++pos_;
                break;
            case 'n':
                append(token, '\n');
                ++pos_;
                break;
            case 't':
                append(token, '\t');
                ++pos_;
                break;
            default:
                append(token, '\\');
                break;
            }
        }
        // The file ends inside a quoted text: what was read of it is not a whole value.
        return {};
    }

    Token bare() {
        Token token{Token::Kind::Text, {}, true};
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (is_blank(c) || c == '"' || c == '{' || c == '}')
                break;
            append(token, c);
            ++pos_;
        }
        return token;
    }

    QByteArrayView text_;
    qsizetype pos_ = 0;
};

bool is_number(const QByteArray& text) {
    if (text.isEmpty() || text.size() > 9)
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool is_library_list(const QByteArray& key) {
    return key.compare("libraryfolders", Qt::CaseInsensitive) == 0;
}

// A path worth an existence test: not empty, not absurdly long, no control characters.
bool plausible_path(const QString& path) {
    if (path.isEmpty() || path.size() > kMaxLibraryPathLength)
        return false;
    for (const QChar c : path)
        if (c.unicode() < 32 || c.unicode() == 127)
            return false;
    return true;
}

// Reads the list of libraryfolders.vdf into `paths`.
class LibraryListReader {
public:
    explicit LibraryListReader(QStringList& paths) : paths_(paths) {}

    bool full() const { return paths_.size() >= kMaxLibraries; }

    void open(const QByteArray& key) {
        if (hidden_depth_ == 0 && keys_.size() < kMaxDepth)
            keys_.append(key);
        else
            ++hidden_depth_;
    }
    void close() {
        if (hidden_depth_ > 0)
            --hidden_depth_;
        else if (!keys_.isEmpty())
            keys_.removeLast();
        // A stray closing brace at the top is ignored.
    }
    void pair(const Token& key, const Token& value) {
        if (hidden_depth_ > 0 || keys_.isEmpty() || !is_library_list(keys_.first()))
            return;
        // Older files: "1" "path" directly in the list. Newer ones: "0" { "path" "..." }.
        const bool old_form = keys_.size() == 1 && is_number(key.text);
        const bool new_form =
            keys_.size() == 2 && is_number(keys_[1]) && key.text.compare("path", Qt::CaseInsensitive) == 0;
        if (!(old_form || new_form) || !key.whole || !value.whole)
            return;
        const QString path = QString::fromUtf8(value.text);
        if (plausible_path(path))
            paths_.append(path);
    }

private:
    QStringList& paths_;
    QList<QByteArray> keys_; // names of the open blocks, outermost first
    int hidden_depth_ = 0;   // blocks open beyond kMaxDepth
};

// ---- the installs ----------------------------------------------------------------------------

// A path from a Steam file as a path of this system, or empty when it cannot be one here.
QString as_local_path(const QString& path) {
#ifdef Q_OS_WIN
    const QString local = QDir::cleanPath(QDir::fromNativeSeparators(path));
#else
    // A Windows path ("D:\Games") in a file copied from Windows is of no use here.
    const QString local = QDir::cleanPath(path);
#endif
    return plausible_path(path) && QDir::isAbsolutePath(local) ? local : QString();
}

// The head of a file: all of it up to kMaxLibraryFileBytes. Only regular files are opened, so
// a FIFO or a device named like the file cannot block or flood the start.
QByteArray read_head(const QString& path) {
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(kMaxLibraryFileBytes);
}

// The install in a Steam library, if it holds one.
std::optional<GameInstall> install_in_library(const QString& library, const QStringList& executable_names) {
    // Installs differ in case ("half-life", "SteamApps"): native_path matches each part.
    const QString folder = native_path(library + QStringLiteral("/steamapps/common/Half-Life"));
    if (!QFileInfo(folder).isDir() ||
        !QFileInfo(native_path(folder + QStringLiteral("/cstrike/resource"))).isDir())
        return std::nullopt;
    // The folder with this system's separator at its end: the text game_folder() cuts from the
    // executable's path (on Windows native_path gives backslashes: "C:\Steam\...\Half-Life\").
    const QString folder_text = folder + QDir::separator();
    for (const QString& name : executable_names) {
        const QString executable = native_path(folder_text + name);
        // Taken only when the program finds this same folder again from the executable's path.
        if (QFileInfo(executable).isFile() && game_folder(executable) == folder_text)
            return GameInstall{executable, folder};
    }
    return std::nullopt;
}

} // namespace

QStringList library_paths_from_vdf(QByteArrayView text) {
    QStringList paths;
    LibraryListReader reader(paths);
    VdfTokens tokens(text);
    Token token = tokens.next();
    while (token.kind != Token::Kind::End && !reader.full()) {
        switch (token.kind) {
        case Token::Kind::Open: // a block without a name
            reader.open({});
            token = tokens.next();
            break;
        case Token::Kind::Close:
            reader.close();
            token = tokens.next();
            break;
        case Token::Kind::Text: {
            Token value = tokens.next();
            if (value.kind == Token::Kind::Text) {
                reader.pair(token, value);
                token = tokens.next();
            } else if (value.kind == Token::Kind::Open) {
                reader.open(token.text);
                token = tokens.next();
            } else {
                token = std::move(value); // a name without a value
            }
            break;
        }
        case Token::Kind::End:
            break;
        }
    }
    return paths;
}

QStringList game_executable_names() {
#ifdef Q_OS_WIN
    return {QStringLiteral("hl.exe")};
#else
    return {QStringLiteral("hl_linux"), QStringLiteral("hl.sh"), QStringLiteral("hl.exe")};
#endif
}

QList<GameInstall> find_game_installs(const QStringList& steam_folders, const QStringList& executable_names) {
    QList<GameInstall> installs;
    QSet<QString> libraries_seen; // canonical paths
    QSet<QString> games_seen;
    QSet<QString> steam_seen;
    for (const QString& steam_folder : steam_folders) {
        const QString steam = as_local_path(steam_folder);
        const QString steam_canonical = steam.isEmpty() ? QString() : QFileInfo(steam).canonicalFilePath();
        if (steam_canonical.isEmpty() || !QFileInfo(steam).isDir() || steam_seen.contains(steam_canonical))
            continue;
        steam_seen.insert(steam_canonical);

        QStringList libraries{steam};
        const QByteArray list =
            read_head(native_path(steam + QStringLiteral("/steamapps/libraryfolders.vdf")));
        libraries += library_paths_from_vdf(list);
        for (const QString& listed : libraries) {
            const QString library = as_local_path(listed);
            // A path that does not exist, or runs into a symlink loop, has no canonical path.
            const QString canonical = library.isEmpty() ? QString() : QFileInfo(library).canonicalFilePath();
            if (canonical.isEmpty() || libraries_seen.contains(canonical))
                continue;
            libraries_seen.insert(canonical);
            const auto install = install_in_library(library, executable_names);
            if (!install)
                continue;
            const QString game_canonical = QFileInfo(install->game_folder).canonicalFilePath();
            if (game_canonical.isEmpty() || games_seen.contains(game_canonical))
                continue;
            games_seen.insert(game_canonical);
            installs.append(*install);
        }
    }
    return installs;
}

bool same_folder(const QString& first, const QString& second) {
    const QString a = QFileInfo(first).canonicalFilePath();
    return !a.isEmpty() && a == QFileInfo(second).canonicalFilePath();
}
