// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class Platform;

// The versions of a game's scheme files: every pair Paletrix found on disk before it replaced it
// and every pair it wrote, kept byte for byte in the data folder so that any of them can be put
// back, content the editor does not know included.
//
// <data folder>/versions/<game folder name>-<hash of its path>/<yyyy-MM-dd HH-mm-ss>/ holds
// TrackerScheme.res and ClientScheme.res as they were; a second version made in the same second
// takes " (2)", " (3)", ... The first version ever kept for a game carries the file "original"
// and is never removed; of the others the newest kKeptVersions are kept.

// The game's scheme files as they lie in its resource folder or in a version: each file's bytes,
// nothing where there is no such file (or it cannot be read).
struct SchemeFilePair {
    std::optional<QByteArray> tracker;
    std::optional<QByteArray> client;

    bool empty() const { return !tracker && !client; }
    friend bool operator==(const SchemeFilePair&, const SchemeFilePair&) = default;
};

struct SchemeVersion {
    QString folder; // native path of the version's folder
    QDateTime kept_at;
    bool original = false;
    SchemeFilePair files;
};

// The folder of the data folder that belongs to the game in `game_folder` (a native path): its
// versions and its song backup. The path is normalised before it is hashed (case-folded on
// Windows), so every spelling of one game names one folder.
QString game_data_folder(Platform& platform, const QString& game_folder);

class SchemeVersions {
public:
    // Versions kept besides the original.
    static constexpr int kKeptVersions = 50;
    // The largest scheme file a version keeps; a bigger file cannot be kept, so it is not replaced.
    static constexpr qint64 kMaxKeptFileBytes = 16LL * 1024 * 1024;
    static constexpr const char* kTrackerName = "TrackerScheme.res";
    static constexpr const char* kClientName = "ClientScheme.res";

    // The versions of the game in `game_folder` (a native path).
    SchemeVersions(Platform& platform, const QString& game_folder);

    // Where this game's versions lie (it need not exist yet).
    const QString& folder() const { return folder_; }

    // Every version, newest first, with the bytes of its files.
    QList<SchemeVersion> list() const;
    bool any() const;
    // The version holding exactly `pair`; empty when none does.
    QString find(const SchemeFilePair& pair) const;
    // The files of the version in `version_folder`.
    SchemeFilePair files_of(const QString& version_folder) const;

    struct Kept {
        bool ok = true;
        QString folder; // the version that holds the pair; empty for an empty pair
        bool made = false;
    };
    // Keeps `pair` as a version unless it is empty or kept already, then lets the oldest versions
    // beyond kKeptVersions go. Not ok (and nothing left behind) when it could not be written.
    Kept keep(const SchemeFilePair& pair);
    // Removes a version (one just made for a pair that could not be written to the game after all).
    void remove(const QString& version_folder);

private:
    // The names of the version folders, newest first.
    QStringList version_names() const;
    void prune(const QString& keep_name);

    Platform& platform_;
    QString folder_;
};
