// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "music/song_module.h"

#include <QObject>

// The song module's root object: Qt Multimedia playback and libmpg123 lengths.
class SongModulePlugin : public QObject, public SongModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PALETRIX_SONG_MODULE_IID)
    Q_INTERFACES(SongModule)
public:
    std::unique_ptr<MediaPlayback> create_playback() override;
    std::optional<qint64> mp3_length_ms(const QString& path) override;
};
