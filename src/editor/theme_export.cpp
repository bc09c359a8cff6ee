// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/theme_export.h"

#include "editor/preview_pane.h"
#include "editor/scene_picture.h"
#include "images/panel_icon.h"
#include "images/tga_writer.h"
#include "platform/file_replace.h"
#include "platform/platform.h"
#include "scheme/scheme_session.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QImage>

namespace {

bool is_default_icon(const QImage& icon) {
    return icon.convertToFormat(QImage::Format_RGB32) == panel_icon::default_icon();
}

} // namespace

QList<ZipEntry> theme_archive_entries(SchemeSession& session, PreviewPane& preview) {
    QList<ZipEntry> entries;
    entries.append({QString::fromLatin1(kArchivedTrackerFile),
                    session.scheme_file_bytes(session.model().tracker_lines)});
    entries.append(
        {QString::fromLatin1(kArchivedClientFile), session.scheme_file_bytes(session.model().client_lines)});
    const QImage& icon = preview.panel_icon();
    if (!is_default_icon(icon)) {
        if (const std::optional<QByteArray> tga = tga_bytes(icon, false))
            entries.append({QString::fromLatin1(kArchivedPanelIcon), *tga});
    }
    entries.append(
        {QString::fromLatin1(kArchivedMenuPicture), png_bytes(scene_picture(preview, PreviewScene::Menu))});
    entries.append({QString::fromLatin1(kArchivedInGamePicture),
                    png_bytes(scene_picture(preview, PreviewScene::InGame))});
    return entries;
}

std::optional<QByteArray> theme_archive(SchemeSession& session, PreviewPane& preview) {
    const QList<ZipEntry> entries = theme_archive_entries(session, preview);
    for (const ZipEntry& entry : entries)
        if (entry.bytes.isEmpty()) // a picture that could not be encoded
            return std::nullopt;
    return zip_archive(entries);
}

bool write_theme_archive(const QString& path, const QByteArray& archive) {
    return replace_file(path, [&archive](QIODevice& file) { return file.write(archive) == archive.size(); });
}

bool export_theme(SchemeSession& session, PreviewPane& preview) {
    Platform& platform = session.platform();
    QString path = platform.save_file_dialog(session.translate("ThemeExport", "Export Theme"),
                                             session.translate("ThemeExport", "Zip Archive|*.zip"),
                                             QStringLiteral("scheme.zip"));
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty()) {
        // The dialog confirmed the name as typed; the name with the suffix is asked about here.
        path += QStringLiteral(".zip");
        if (QFileInfo::exists(path) &&
            platform.message_box(
                session.translate("ThemeExport", "%1 Already Exists.\rDo You Want To Replace It?")
                    .arg(QDir::toNativeSeparators(path)),
                Platform::Buttons::YesNo,
                session.translate("ThemeExport", "Attention !!!")) != Platform::Answer::Yes)
            return false;
    }

    const std::optional<QByteArray> archive = theme_archive(session, preview);
    if (!archive) {
        session.show_message(
            session.translate("ThemeExport", "Unable To Build The Theme Archive.\rNothing Was Written."));
        return false;
    }
    if (!write_theme_archive(path, *archive)) {
        session.show_message(
            session.translate("ThemeExport", "Unable To Write %1\rThe Theme Was Not Exported.")
                .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    session.show_message(session.translate("ThemeExport", "Theme Exported Successfully To:\r%1")
                             .arg(QDir::toNativeSeparators(path)));
    return true;
}
