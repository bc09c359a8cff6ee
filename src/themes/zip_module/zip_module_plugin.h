// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "themes/zip_module.h"

#include <QObject>

// The zip module's root object: zip archives read and written with libzip.
class ZipModulePlugin : public QObject, public ZipModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PALETRIX_ZIP_MODULE_IID)
    Q_INTERFACES(ZipModule)
public:
    std::unique_ptr<ZipArchiveReader> open_archive(QByteArrayView bytes, OpenProblem& problem) override;
    std::optional<QByteArray> write_archive(const QList<ZipEntry>& entries) override;
};
