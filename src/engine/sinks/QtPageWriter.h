#pragma once

#include "engine/sinks/PageFormat.h"

#include <QImage>
#include <QString>

// Writes a page as PNG, WebP or TIFF through Qt's image writers (WebP and TIFF come from Qt's
// image format plugins), replacing the file at path only once every byte is on disk, as the BMP
// and JPEG pages are. quality (0..100) is WebP's; PNG and TIFF are lossless. The reason on
// failure, empty when written.
QString writePageThroughQt(const QImage& page, const QString& path, PageFormat format, int quality);
