// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "themes/zip_writer.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class PreviewPane;
class SchemeSession;

// Sharing the scheme being edited as a theme archive: a zip that the program's theme import reads
// back, with pictures of the preview for people who look before they import.

// The paths of the files inside a theme archive.
inline constexpr char kArchivedTrackerFile[] = "resource/TrackerScheme.res";
inline constexpr char kArchivedClientFile[] = "resource/ClientScheme.res";
inline constexpr char kArchivedPanelIcon[] = "resource/icon_steam.tga";
inline constexpr char kArchivedMenuPicture[] = "preview.png";
inline constexpr char kArchivedInGamePicture[] = "preview-ingame.png";

// The files of the theme archive for the session's scheme as `preview` shows it: both scheme files
// exactly as Save would write them now, the panel icon (as an uncompressed 24-bit TGA) only when it
// is not the program's default icon, and PNG pictures of the menu scene and of the in-game scene
// with both mock-ups. The preview is left showing what it showed.
QList<ZipEntry> theme_archive_entries(SchemeSession& session, PreviewPane& preview);

// The zip archive of theme_archive_entries; nothing when it could not be built.
std::optional<QByteArray> theme_archive(SchemeSession& session, PreviewPane& preview);

// Writes `archive` to `path`, replacing any file there atomically: when it cannot be written whole
// nothing is left at `path` but the file that was there. Returns whether the archive is in place.
bool write_theme_archive(const QString& path, const QByteArray& archive);

// The editor's Export command: asks for the archive's name with the save dialog (a name without a
// suffix gets ".zip"), writes the archive and tells the player how it went, in the interface
// language. Returns whether an archive was written; cancelling writes nothing and says nothing.
bool export_theme(SchemeSession& session, PreviewPane& preview);
