// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

// A PNG picture compiled into the program (":/images/..."), decoded by Qt's own PNG reader.
// QImage(path) would first ask every image-format plugin installed whether it reads the file,
// loading each of them (and the JPEG library) into the program; the program's own pictures are
// all PNG, so none of that is needed. Null when there is no such resource.
QImage read_builtin_picture(const QString& resource_path);
