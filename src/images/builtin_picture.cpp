// SPDX-License-Identifier: GPL-3.0-or-later
#include "images/builtin_picture.h"

#include <QImageReader>

// Forcing the "png" format with auto-detection off consults only the PNG handler; a resource that
// is missing or not PNG makes `read()` return a null image.
QImage read_builtin_picture(const QString& resource_path) {
    QImageReader reader(resource_path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
