// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/scheme_versions.h"

#include "platform/platform.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH-mm-ss");
// read_version_name cuts exactly this many characters, so it must stay the length of kTimeFormat's
// output.
constexpr qsizetype kTimeLength = 19; // "yyyy-MM-dd HH-mm-ss"
// An empty file: only whether it exists is read.
const QString kOriginalMarker = QStringLiteral("original");

// The time and the number of a version folder's name ("2026-01-31 18-05-09 (2)": that time, 2;
// without a number, 1); nothing for a name that is not a version's.
struct VersionName {
    QDateTime time;
    int number = 1;
};

// For "<stamp> (2)", the rest is " (2)" (4 characters) and mid(2, 1) gives "2". " (1)", " (0)" or
// " (x)" are refused, so version 1 is only ever the bare stamp. Refused names are skipped by
// version_names.
std::optional<VersionName> read_version_name(const QString& name) {
    if (name.size() < kTimeLength)
        return std::nullopt;
    VersionName read;
    read.time = QDateTime::fromString(name.left(kTimeLength), kTimeFormat);
    if (!read.time.isValid())
        return std::nullopt;
    const QString rest = name.mid(kTimeLength);
    if (rest.isEmpty())
        return read;
    if (!rest.startsWith(QStringLiteral(" (")) || !rest.endsWith(u')'))
        return std::nullopt;
    bool ok = false;
    read.number = rest.mid(2, rest.size() - 3).toInt(&ok);
    if (!ok || read.number < 2)
        return std::nullopt;
    return read;
}

// The inverse of read_version_name: number 1 gives the bare stamp, so names round-trip.
QString version_name(const QDateTime& time, int number) {
    const QString stamp = time.toString(kTimeFormat);
    return number < 2 ? stamp : QStringLiteral("%1 (%2)").arg(stamp).arg(number);
}

// The path that stands for a game folder whatever way it was spelt: absolute, cleaned, links
// resolved where it exists; case-folded where the file system ignores case.
QString normalised_path(const QString& folder) {
    const QFileInfo info(folder);
    // Empty when the folder does not exist; then the cleaned absolute path stands in, so a game
    // folder not yet on disk still gets a stable hash.
    QString path = info.canonicalFilePath();
    if (path.isEmpty())
        path = QDir::cleanPath(info.absoluteFilePath());
#ifdef Q_OS_WIN
    path = QDir::fromNativeSeparators(path).toCaseFolded();
#endif
    return path;
}

} // namespace

QString game_data_folder(Platform& platform, const QString& game_folder) {
    const QString path = normalised_path(game_folder);
    // The first 8 hex digits of the SHA-1 of the normalised path's UTF-8.
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
    const QString versions = platform.program_folder() + QStringLiteral("/versions");
    // A folder made under another spelling of the name (another letter case on Windows) is the
    // same game's.
    const QStringList existing =
        QDir(versions).entryList({QStringLiteral("*-") + hash}, QDir::Dirs | QDir::NoDotAndDotDot);
    if (!existing.isEmpty())
        return versions + u'/' + existing.first();
    // Named as the player's folder is spelt; the hash holds the folded form.
    QString name = QFileInfo(QDir::cleanPath(game_folder)).fileName();
    if (name.isEmpty())
        name = QStringLiteral("game");
    return versions + u'/' + name + u'-' + hash;
}

SchemeVersions::SchemeVersions(Platform& platform, const QString& game_folder)
    : platform_(platform), folder_(game_data_folder(platform, game_folder)) {}

QStringList SchemeVersions::version_names() const {
    struct Named {
        QString name;
        VersionName order;
    };
    QList<Named> named;
    for (const QString& name : QDir(folder_).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (const auto order = read_version_name(name))
            named.append({name, *order});
    // Newest time first; within one second the higher number first, so " (3)" comes before " (2)"
    // before the bare stamp.
    std::sort(named.begin(), named.end(), [](const Named& a, const Named& b) {
        if (a.order.time != b.order.time)
            return a.order.time > b.order.time;
        return a.order.number > b.order.number;
    });
    QStringList names;
    for (const Named& entry : named)
        names << entry.name;
    return names;
}

// A file the version lacks stays nullopt. find's comparison depends on that, so a pair holding
// only one file matches only a version holding that file alone.
SchemeFilePair SchemeVersions::files_of(const QString& version_folder) const {
    const auto read = [&](const char* name) -> std::optional<QByteArray> {
        const QString path = version_folder + u'/' + QLatin1String(name);
        if (!platform_.file_exists(path))
            return std::nullopt;
        return platform_.read_bytes(path, kMaxKeptFileBytes);
    };
    return {read(kTrackerName), read(kClientName)};
}

QList<SchemeVersion> SchemeVersions::list() const {
    QList<SchemeVersion> versions;
    for (const QString& name : version_names()) {
        SchemeVersion version;
        version.folder = folder_ + u'/' + name;
        // Safe to dereference: version_names only yields names that read_version_name accepted.
        version.kept_at = read_version_name(name)->time;
        version.original = platform_.file_exists(version.folder + u'/' + kOriginalMarker);
        version.files = files_of(version.folder);
        versions.append(version);
    }
    return versions;
}

bool SchemeVersions::any() const {
    return !version_names().isEmpty();
}

// Newest first, so the newest identical version is returned. Each call reads every version's
// files.
QString SchemeVersions::find(const SchemeFilePair& pair) const {
    for (const QString& name : version_names()) {
        const QString folder = folder_ + u'/' + name;
        if (files_of(folder) == pair)
            return folder;
    }
    return QString();
}

SchemeVersions::Kept SchemeVersions::keep(const SchemeFilePair& pair) {
    if (pair.empty())
        return {};
    if (const QString kept = find(pair); !kept.isEmpty())
        return {true, kept, false};
    if (!platform_.create_folder(folder_))
        return {false, QString(), false};
    // Decided before the new folder exists; afterwards version_names would include it and no
    // version would ever be the original.
    const bool original = version_names().isEmpty();

    // A folder of its own, even when another window of the program keeps a version in the same
    // second: making the folder is what claims its name.
    const QDateTime now = platform_.current_time();
    QString name;
    // Two keeps in the same second: the first claims the bare stamp. The second's
    // create_new_folder fails on an existing folder, so it moves on to " (2)".
    for (int number = 1; number < 1000 && name.isEmpty(); ++number) {
        const QString candidate = version_name(now, number);
        if (platform_.create_new_folder(folder_ + u'/' + candidate))
            name = candidate;
        else if (!platform_.folder_exists(folder_ + u'/' + candidate))
            return {false, QString(), false}; // it could not be made: nothing to try again
    }
    if (name.isEmpty())
        return {false, QString(), false};

    const QString folder = folder_ + u'/' + name;
    // A file missing from the pair is not written, so the version keeps its absence and files_of
    // reads it back as nullopt.
    const auto write = [&](const char* file_name, const std::optional<QByteArray>& bytes) {
        return !bytes || platform_.write_bytes(folder + u'/' + QLatin1String(file_name), *bytes);
    };
    // Short-circuits at the first failed write. The marker is written last, only for the first
    // version.
    const bool written = write(kTrackerName, pair.tracker) && write(kClientName, pair.client) &&
                         (!original || platform_.write_bytes(folder + u'/' + kOriginalMarker, {}));
    if (!written) {
        // No half-written version is left for find to match or prune to count.
        platform_.remove_folder(folder);
        return {false, QString(), false};
    }
    // The new name is passed so that a clock set back, which sorts the new version below older
    // ones, cannot make prune delete it.
    prune(name);
    return {true, folder, true};
}

void SchemeVersions::remove(const QString& version_folder) {
    platform_.remove_folder(version_folder);
}

// Originals are neither counted nor removed. With kKeptVersions at 50, the 51st non-original from
// the newest on, and every older one, goes.
void SchemeVersions::prune(const QString& keep_name) {
    int kept = 0;
    for (const QString& name : version_names()) {
        const QString folder = folder_ + u'/' + name;
        if (platform_.file_exists(folder + u'/' + kOriginalMarker))
            continue;
        if (++kept > kKeptVersions && name != keep_name)
            platform_.remove_folder(folder);
    }
}
