// SPDX-License-Identifier: GPL-3.0-or-later
#include "themes/theme_reader.h"

#include "platform/platform.h"
#include "platform/qt_translations.h"
#include "themes/zip_module.h"

#include <QDirIterator>
#include <QFileInfo>

#include <memory>
#include <vector>

namespace {

// The files a theme is searched for, by their lower-case name.
enum class Wanted { Tracker, Client, PanelIcon };
// This must match the number of Wanted values, because it sizes the arrays in CandidateChoice,
// which are indexed by int(Wanted).
constexpr int kWantedCount = 3;

// The name is lowered first, so "ClientScheme.RES" counts as the client scheme; any other name
// yields nothing and never becomes a candidate.
std::optional<Wanted> wanted_by_name(const QString& file_name) {
    const QString lower = file_name.toLower();
    if (lower == QLatin1String("trackerscheme.res"))
        return Wanted::Tracker;
    if (lower == QLatin1String("clientscheme.res"))
        return Wanted::Client;
    if (lower == QLatin1String("icon_steam.tga"))
        return Wanted::PanelIcon;
    return std::nullopt;
}

// The panel icon has its own, smaller limit (1 MiB by default), while both scheme files share
// max_scheme_file_bytes (4 MiB by default).
qint64 size_limit(Wanted wanted, const ThemeLimits& limits) {
    return wanted == Wanted::PanelIcon ? limits.max_icon_bytes : limits.max_scheme_file_bytes;
}

// Gives the ThemeContents field that a wanted kind is stored in, so the caller can assign into it
// directly.
std::optional<ThemeFile>& slot_of(ThemeContents& contents, Wanted wanted) {
    switch (wanted) {
    case Wanted::Tracker:
        return contents.tracker;
    case Wanted::Client:
        return contents.client;
    case Wanted::PanelIcon:
        break;
    }
    // PanelIcon breaks out of the switch to reach this return, which also gives every path through
    // the function a reference to return.
    return contents.panel_icon;
}

// The result carries no files at all, only the problem and the names it concerns, so a refused
// theme never holds partial contents.
ThemeContents failure(ThemeProblem problem, QStringList names = {}) {
    ThemeContents contents;
    contents.problem = problem;
    contents.problem_names = std::move(names);
    return contents;
}

// A candidate for one wanted file: where it lies and how deep.
struct Candidate {
    QString name;
    int depth = 0;
    // Lets an archive read the chosen entry by its position without looking its name up again.
    qint64 index = 0; // entry index in an archive, unused for a folder
};

// The shallowest candidate of each wanted file; two at the shallowest depth make the theme
// ambiguous.
class CandidateChoice {
public:
    // A strictly shallower candidate replaces the best and clears any tie, while one of equal
    // depth is kept as the tie only if none is held yet; deeper ones are dropped. Offers at depths
    // 2, 1, 1, 0 end with the depth-0 file and no tie.
    void offer(Wanted wanted, Candidate candidate) {
        auto& best = best_[int(wanted)];
        auto& tie = tie_[int(wanted)];
        if (!best || candidate.depth < best->depth) {
            best = std::move(candidate);
            tie.reset();
        } else if (candidate.depth == best->depth && !tie) {
            tie = std::move(candidate);
        }
    }
    // The names of two files at the same shallowest depth, when there are such.
    std::optional<QStringList> ambiguity() const {
        // The first kind is reported, in Tracker, Client, PanelIcon order, whose shallowest depth
        // holds two files; only two names are given even when more files share that depth.
        for (int i = 0; i < kWantedCount; ++i)
            if (tie_[i])
                return QStringList{best_[i]->name, tie_[i]->name};
        return std::nullopt;
    }
    const std::optional<Candidate>& best(Wanted wanted) const { return best_[int(wanted)]; }

private:
    // tie_[i] is set only while best_[i] holds a candidate of the same depth.
    std::optional<Candidate> best_[kWantedCount];
    std::optional<Candidate> tie_[kWantedCount];
};

// An archive name that is safe to consider: relative, without "..", with a file name at its end.
// (Nothing is ever extracted, but a name that climbs out of its folder is not a theme's.)
bool plain_relative_name(const QString& name) {
    // Empty names, names starting with a slash or backslash, and names with a drive letter such as
    // "C:theme" are refused.
    if (name.isEmpty() || name.startsWith(u'/') || name.startsWith(u'\\') ||
        (name.size() > 1 && name.at(1) == u':'))
        return false;
    // Backslashes count as separators too, so "a\..\b" is refused just like "a/../b".
    const QStringList parts = QString(name).replace(u'\\', u'/').split(u'/');
    for (const QString& part : parts)
        if (part == QLatin1String(".."))
            return false;
    // A name ending in a separator, such as "skins/", names a folder and is refused.
    return !parts.last().isEmpty();
}

// Returns the part after the last slash or backslash: "a\b/TrackerScheme.res" gives
// "TrackerScheme.res".
QString file_name_of(const QString& name) {
    return QString(name).replace(u'\\', u'/').section(u'/', -1);
}

// Depth is the number of separators: "TrackerScheme.res" has depth 0, and
// "resource/TrackerScheme.res" has depth 1.
int depth_of(const QString& name) {
    return int(QString(name).replace(u'\\', u'/').count(u'/'));
}

// A theme without a scheme file is refused whole: a refused theme yields no file, not even the
// panel icon it may hold.
ThemeContents finish(ThemeContents contents) {
    // Only a result that is still ok becomes NoSchemeFile, so any earlier problem is kept as it
    // was.
    if (!contents.tracker && !contents.client && contents.ok())
        return failure(ThemeProblem::NoSchemeFile);
    return contents;
}

// How reading one wanted file went.
enum class ReadOutcome { Read, TooLarge, TooMuchInAll, Damaged, Unreadable };

// Reads the chosen file of each wanted kind with `read(candidate, limit, total_left, bytes)`, which
// fills `bytes` within the file's limit, counts what it read against `total_left` (what the theme
// may still read in all) and says how it went. Any file that could not be read whole refuses the
// theme.
template <typename Read>
ThemeContents read_chosen(const CandidateChoice& choice, const ThemeLimits& limits, Read read) {
    ThemeContents contents;
    // This one budget covers the whole theme. It is passed to each read by reference and lowered
    // by what that read takes.
    qint64 total_left = limits.max_total_bytes;
    // The order is fixed, so under a tight total budget both scheme files are read before the
    // icon.
    for (Wanted wanted : {Wanted::Tracker, Wanted::Client, Wanted::PanelIcon}) {
        const auto& candidate = choice.best(wanted);
        if (!candidate)
            continue;
        QByteArray data;
        // The per-kind limit and the remaining total are passed separately, and the reader's own
        // order of checks decides which outcome comes back when both are exceeded.
        switch (read(*candidate, size_limit(wanted, limits), total_left, data)) {
        case ReadOutcome::Read:
            slot_of(contents, wanted) = ThemeFile{candidate->name, std::move(data)};
            break;
        case ReadOutcome::TooLarge:
            // Any outcome other than Read drops the files read so far and returns a failure that
            // names the file where that helps.
            return failure(ThemeProblem::FileTooLarge, {candidate->name});
        case ReadOutcome::TooMuchInAll:
            return failure(ThemeProblem::TooMuchData);
        case ReadOutcome::Damaged:
            return failure(ThemeProblem::Damaged, {candidate->name});
        case ReadOutcome::Unreadable:
            return failure(ThemeProblem::Missing, {candidate->name});
        }
    }
    // A theme holding only a panel icon ends here as NoSchemeFile.
    return finish(std::move(contents));
}

// ---- zip archives ------------------------------------------------------------------------------------

ReadOutcome read_outcome(ZipArchiveReader::EntryRead read) {
    // Maps the module's outcome onto the reader's own, so an archive never yields Unreadable.
    switch (read) {
    case ZipArchiveReader::EntryRead::Read:
        return ReadOutcome::Read;
    case ZipArchiveReader::EntryRead::TooLarge:
        return ReadOutcome::TooLarge;
    case ZipArchiveReader::EntryRead::TooMuchInAll:
        return ReadOutcome::TooMuchInAll;
    case ZipArchiveReader::EntryRead::Damaged:
        break;
    }
    // Damaged falls through to here, as would any value outside the listed cases.
    return ReadOutcome::Damaged;
}

} // namespace

// The checks run from cheapest to costliest: empty input, loading the module, opening, the entry
// count, then a name scan that reads no data, and only then the inflation of at most three
// entries.
ThemeContents read_theme_archive(QByteArrayView bytes, const ThemeLimits& limits) {
    if (bytes.isEmpty()) // libzip reads no bytes as an archive without entries
        return failure(ThemeProblem::NotAnArchive);
    // The module is loaded on first use. When it cannot be loaded, the problem names the module's
    // file.
    ZipModule* module = zip_module();
    if (!module)
        return failure(ThemeProblem::NoZipSupport, {QString::fromLatin1(kZipModuleName)});
    ZipModule::OpenProblem problem = ZipModule::OpenProblem::None;
    // The reader works on `bytes` in place, and that holds here because `archive` does not outlive
    // this function.
    const std::unique_ptr<ZipArchiveReader> archive = module->open_archive(bytes, problem);
    if (!archive)
        return failure(problem == ZipModule::OpenProblem::NotAnArchive ? ThemeProblem::NotAnArchive
                                                                       : ThemeProblem::Damaged);

    // A negative count means the archive's directory is damaged.
    const qint64 entries = archive->entry_count();
    if (entries < 0)
        return failure(ThemeProblem::Damaged);
    // The count is checked before any name is looked at, so an archive of many tiny entries costs
    // no scanning.
    if (entries > limits.max_entries)
        return failure(ThemeProblem::TooManyEntries);

    CandidateChoice choice;
    for (qint64 index = 0; index < entries; ++index) {
        // Only plain names of files that are neither links nor encrypted; names are taken as raw
        // bytes, so a name such as "TrackerScheme.res<NUL>.exe" matches nothing.
        const std::optional<QString> name = archive->file_entry_name(index);
        // Nameless entries, links, encrypted entries, and names that are absolute or climb with
        // ".." are all skipped quietly; none of them refuses the archive.
        if (!name || !plain_relative_name(*name))
            continue;
        if (const auto wanted = wanted_by_name(file_name_of(*name)))
            choice.offer(*wanted, {*name, depth_of(*name), index});
    }
    // Ambiguity is checked across all entries before any data is read, so two scheme files at one
    // depth refuse the theme even if both would read fine.
    if (const auto names = choice.ambiguity())
        return failure(ThemeProblem::Ambiguous, *names);

    return read_chosen(
        choice, limits,
        [&archive](const Candidate& candidate, qint64 limit, qint64& total_left, QByteArray& data) {
            // The reader counts inflated bytes against both limits itself and lowers total_left as
            // it goes.
            return read_outcome(archive->read_entry(candidate.index, limit, total_left, data));
        });
}

namespace {

// Walks the whole tree and counts every file and folder, hidden ones included, against
// max_entries.
ThemeContents read_theme_folder(Platform& platform, const QString& folder, const ThemeLimits& limits) {
    CandidateChoice choice;
    int seen = 0;
    // Links are neither followed nor read: a theme folder holds its own files.
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // Folders count too, so by default more than 4096 entries of any kind refuse the theme,
        // and the check comes before links and folders are skipped.
        if (++seen > limits.max_entries)
            return failure(ThemeProblem::TooManyEntries, {folder});
        const QFileInfo info = it.fileInfo();
        // Links and folders are never candidates, though both were counted above.
        if (info.isSymLink() || info.isDir())
            continue;
        if (const auto wanted = wanted_by_name(info.fileName())) {
            // The candidate's path relative to the folder, cut from it.filePath(), which begins
            // with `folder` as passed in and then a slash.
            const QString relative = it.filePath().mid(folder.size() + 1);
            choice.offer(*wanted, {relative, depth_of(relative), 0});
        }
    }
    if (const auto names = choice.ambiguity())
        return failure(ThemeProblem::Ambiguous, *names);

    return read_chosen(
        choice, limits,
        [&platform, &folder](const Candidate& candidate, qint64 limit, qint64& total_left, QByteArray& data) {
            const QString path = folder + u'/' + candidate.name;
            // The size on disk is checked first, so an oversized file is refused without being
            // read; read_bytes also gets the limit.
            if (QFileInfo(path).size() > limit)
                return ReadOutcome::TooLarge;
            std::optional<QByteArray> bytes = platform.read_bytes(path, limit);
            if (!bytes)
                return ReadOutcome::Unreadable;
            // The total is checked against the bytes actually read, and it is lowered only when
            // the file is kept.
            if (bytes->size() > total_left)
                return ReadOutcome::TooMuchInAll;
            total_left -= bytes->size();
            data = std::move(*bytes);
            return ReadOutcome::Read;
        });
}

} // namespace

// The case is chosen by what lies at the path: a folder first, then a .res file, and anything else
// is read as a zip archive.
ThemeContents read_theme(Platform& platform, const QString& path, const ThemeLimits& limits) {
    const QFileInfo info(path);
    // The folder is cleaned and made absolute before the walk, so relative candidate paths can be
    // cut from the walk's paths by length.
    if (info.isDir())
        return read_theme_folder(platform, QDir::cleanPath(info.absoluteFilePath()), limits);
    if (!info.exists())
        return failure(ThemeProblem::Missing, {path});

    if (info.suffix().compare(QLatin1String("res"), Qt::CaseInsensitive) == 0) {
        const auto wanted = wanted_by_name(info.fileName());
        // A .res file with any other name, such as "SourceScheme.res", is refused as
        // UnknownFileName.
        if (!wanted || *wanted == Wanted::PanelIcon)
            return failure(ThemeProblem::UnknownFileName, {info.fileName()});
        if (info.size() > limits.max_scheme_file_bytes)
            return failure(ThemeProblem::FileTooLarge, {info.fileName()});
        std::optional<QByteArray> data = platform.read_bytes(path, limits.max_scheme_file_bytes);
        if (!data)
            return failure(ThemeProblem::Missing, {path});
        ThemeContents contents;
        // Only the file's name is stored as ThemeFile::name. No total budget or finish step
        // applies, because one scheme file always fills one slot.
        slot_of(contents, *wanted) = ThemeFile{info.fileName(), std::move(*data)};
        return contents;
    }

    // The archive is refused by its size on disk before it is read into memory.
    if (info.size() > limits.max_archive_file_bytes)
        return failure(ThemeProblem::FileTooLarge, {info.fileName()});
    const std::optional<QByteArray> archive = platform.read_bytes(path, limits.max_archive_file_bytes);
    if (!archive)
        return failure(ThemeProblem::Missing, {path});
    // The archive's bytes live in `archive` until read_theme_archive returns, as its in-place
    // reader requires.
    return read_theme_archive(*archive, limits);
}

// Each message is looked up in the "ThemeReader" context for `language`, and its names are taken
// from problem_names.
QString theme_problem_text(const ThemeContents& contents, Language language) {
    const auto translate = [language](const char* context, const char* source_text) {
        return translated_text(language, context, source_text);
    };
    // value() gives an empty string for a missing index, so a problem with fewer names never reads
    // out of range.
    const QString first = contents.problem_names.value(0);
    const QString second = contents.problem_names.value(1);
    switch (contents.problem) {
    case ThemeProblem::None:
        return {};
    case ThemeProblem::Missing:
        return translate("ThemeReader", "Unable To Read \"%1\".").arg(first);
    case ThemeProblem::NotAnArchive:
        return translate("ThemeReader", "The File Is Not A Zip Archive, A Folder Or A Scheme File.");
    case ThemeProblem::Damaged:
        // Damaged names an entry when that entry failed to inflate, and names nothing when the
        // archive itself could not be opened or counted.
        return first.isEmpty()
                   ? translate("ThemeReader", "The Zip Archive Is Damaged And Cannot Be Read.")
                   : translate("ThemeReader", "The Zip Archive Is Damaged: \"%1\" Cannot Be Read.")
                         .arg(first);
    case ThemeProblem::TooManyEntries:
        return translate("ThemeReader", "The Theme Holds Too Many Files To Be A Menu Scheme.");
    case ThemeProblem::FileTooLarge:
        return translate("ThemeReader", "\"%1\" Is Too Large To Be A Menu Scheme File.").arg(first);
    case ThemeProblem::TooMuchData:
        return translate("ThemeReader", "The Theme Holds Too Much Data To Be A Menu Scheme.");
    case ThemeProblem::Ambiguous:
        // The two names go on lines of their own, separated by carriage returns.
        return translate("ThemeReader",
                         "The Theme Holds Two Files Of The Same Name At The Same Level:\r%1\r%2")
            .arg(first, second);
    case ThemeProblem::NoSchemeFile:
        return translate("ThemeReader", "No TrackerScheme.res Or ClientScheme.res Was Found In The Theme.");
    case ThemeProblem::NoZipSupport:
        // The name filled in here is the module's file name, kZipModuleName.
        return translate("ThemeReader",
                         "Zip Archives Cannot Be Read: \"%1\" Is Missing Or Damaged. Reinstall Paletrix.")
            .arg(first);
    case ThemeProblem::UnknownFileName:
        return translate("ThemeReader", "\"%1\" Is Neither TrackerScheme.res Nor ClientScheme.res.")
            .arg(first);
    }
    // Reached only for a value outside the enum.
    return {};
}
