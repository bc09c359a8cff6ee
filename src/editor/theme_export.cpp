// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/theme_export.h"

#include "editor/editor_context.h"
#include "editor/preview_pane.h"
#include "editor/scene_picture.h"
#include "images/panel_icon.h"
#include "images/tga_writer.h"
#include "platform/file_replace.h"
#include "platform/platform.h"
#include "scheme/scheme_model.h"
#include "scheme/scheme_text.h"
#include "themes/theme_library.h"
#include "themes/theme_reader.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QImage>

namespace {

// The icon is converted to RGB32 before the comparison, so the check against
// panel_icon::default_icon() is made on pixels in one format rather than on whatever format the
// preview holds.
bool is_default_icon(const QImage& icon) {
    return icon.convertToFormat(QImage::Format_RGB32) == panel_icon::default_icon();
}

} // namespace

// Entries are appended in a fixed order: tracker file, client file, the panel icon when there is
// one to keep, then the menu picture and the in-game picture; the scheme bytes carry `date`.
QList<ZipEntry> theme_archive_entries(const SchemeModel& scheme, const QString& date, PreviewPane& preview) {
    QList<ZipEntry> entries;
    entries.append(
        {QString::fromLatin1(kArchivedTrackerFile), scheme_file_bytes(scheme.tracker_lines.lines, date)});
    entries.append(
        {QString::fromLatin1(kArchivedClientFile), scheme_file_bytes(scheme.client_lines.lines, date)});
    const QImage& icon = preview.panel_icon();
    // An icon equal to the default is left out, and so is one that tga_bytes cannot encode;
    // neither stops the archive from being built.
    if (!is_default_icon(icon)) {
        if (const std::optional<QByteArray> tga = tga_bytes(icon, false))
            entries.append({QString::fromLatin1(kArchivedPanelIcon), *tga});
    }
    // An encoding failure here shows up only as empty bytes, which theme_archive catches.
    entries.append(
        {QString::fromLatin1(kArchivedMenuPicture), png_bytes(scene_picture(preview, PreviewScene::Menu))});
    entries.append({QString::fromLatin1(kArchivedInGamePicture),
                    png_bytes(scene_picture(preview, PreviewScene::InGame))});
    return entries;
}

std::optional<QByteArray> theme_archive(const SchemeModel& scheme, const QString& date,
                                        PreviewPane& preview) {
    const QList<ZipEntry> entries = theme_archive_entries(scheme, date, preview);
    // The check covers every entry, the scheme files included, so one empty entry means no archive
    // at all.
    for (const ZipEntry& entry : entries)
        if (entry.bytes.isEmpty()) // a picture that could not be encoded
            return std::nullopt;
    return zip_archive(entries);
}

bool write_theme_archive(const QString& path, const QByteArray& archive) {
    // The write counts only when every byte went out; a short write returns false and replace_file
    // leaves the old file.
    return replace_file(path, [&archive](QIODevice& file) { return file.write(archive) == archive.size(); });
}

// Steps run in order: name, build, write, keep in the library, report; each failure stops there
// with its own message.
bool export_theme(EditorContext& context, const SchemeModel& scheme, PreviewPane& preview) {
    Platform& platform = context.platform;
    QString path = platform.save_file_dialog(context.translate("ThemeExport", "Export Theme"),
                                             context.translate("ThemeExport", "Zip Archive|*.zip"),
                                             QStringLiteral("scheme.zip"));
    if (path.isEmpty())
        return false;
    // Only a name with no suffix changes: "blue" becomes "blue.zip", while "blue.txt" is written
    // as typed.
    if (QFileInfo(path).suffix().isEmpty()) {
        // The dialog confirmed the name as typed; the name with the suffix is asked about here.
        path += QStringLiteral(".zip");
        // Any answer but Yes returns before anything is built or written.
        if (QFileInfo::exists(path) &&
            platform.message_box(
                context.translate("ThemeExport", "%1 Already Exists.\rDo You Want To Replace It?")
                    .arg(QDir::toNativeSeparators(path)),
                Platform::Buttons::YesNo,
                context.translate("ThemeExport", "Attention !!!")) != Platform::Answer::Yes)
            return false;
    }

    // The platform's short date goes into both scheme files.
    const std::optional<QByteArray> archive = theme_archive(scheme, platform.short_date(), preview);
    if (!archive) {
        context.show_message(
            context.translate("ThemeExport", "Unable To Build The Theme Archive.\rNothing Was Written."));
        return false;
    }
    if (!write_theme_archive(path, *archive)) {
        context.show_message(
            context.translate("ThemeExport", "Unable To Write %1\rThe Theme Was Not Exported.")
                .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    // The exported theme joins the player's own themes; failing to keep that copy takes nothing
    // from the export itself, so it goes unmentioned.
    ThemeLibrary(platform).keep(read_theme_archive(*archive), path);
    context.show_message(context.translate("ThemeExport", "Theme Exported Successfully To:\r%1")
                             .arg(QDir::toNativeSeparators(path)));
    return true;
}
