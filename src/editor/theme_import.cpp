// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/theme_import.h"

#include "editor/panel_icon_dialog.h"
#include "images/tga_reader.h"
#include "platform/language.h"
#include "platform/platform.h"
#include "scheme/scheme_session.h"
#include "scheme/scheme_view.h"
#include "themes/theme_reader.h"

namespace {

// Asks first; a No changes nothing, and only a readable TGA is passed on to save_game_icon.
void offer_panel_icon(SchemeSession& session, const ThemeFile& icon_file) {
    const auto answer = session.platform().message_box(
        session
            .translate(
                "ThemeImport",
                "The Theme Holds A Panel Icon (%1).\rDo You Want To Use It As Your Panel Icon As Well?")
            .arg(icon_file.name),
        Platform::Buttons::YesNo, session.translate("ThemeImport", "Attention !!!"));
    if (answer != Platform::Answer::Yes)
        return;
    // decode_tga takes bytes as unsigned 8-bit values, so the QByteArray's data is reinterpreted
    // and its size passed with it.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(icon_file.bytes.constData());
    const TgaFile icon = decode_tga({bytes, static_cast<std::size_t>(icon_file.bytes.size())});
    // A missing image and a null image are both treated as unreadable.
    if (!icon.image || icon.image->isNull()) {
        session.show_message(
            session
                .translate("ThemeImport",
                           "%1 Is Not A TGA Picture That Can Be Read.\rThe Panel Icon Was Not Changed.")
                .arg(icon_file.name));
        return;
    }
    // The view reloads its panel icon only after the save succeeded.
    if (save_game_icon(session, *icon.image))
        session.view().load_panel_icon();
}

} // namespace

// Returns true once the scheme files are accepted; the panel-icon question comes afterwards and
// its answer does not change the result.
bool import_theme(SchemeSession& session, const QString& path) {
    const ThemeContents contents = read_theme(session.platform(), path);
    if (!contents.ok()) {
        session.show_message(
            session.translate("ThemeImport", "Unable To Import The Theme:\r%1\rNothing Was Changed.")
                .arg(theme_problem_text(contents, session.settings().language)));
        return false;
    }
    QList<SchemeSession::ImportedFile> files;
    if (contents.tracker)
        files.append({SchemeFile::Tracker, contents.tracker->name, contents.tracker->bytes});
    if (contents.client)
        files.append({SchemeFile::Client, contents.client->name, contents.client->bytes});
    // An empty string means the files went in; any other text is the refusal shown to the player.
    const QString refusal = session.import_scheme_files(files);
    if (!refusal.isEmpty()) {
        session.show_message(refusal);
        return false;
    }
    // The icon is offered only after the scheme was accepted, so a refused theme never asks about
    // it.
    if (contents.panel_icon)
        offer_panel_icon(session, *contents.panel_icon);
    return true;
}
