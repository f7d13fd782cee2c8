#include "platform/StreamedPicture.h"

#include "platform/JpegDecoder.h"
#include "platform/Orientation.h"
#include "platform/PictureBox.h"
#include "platform/SrgbPixels.h"

#include <algorithm>
#include <cstring>

namespace {

// Rows converted at a time: a few hundred kilobytes of a wide picture, enough for Qt's
// conversions to run at full speed.
constexpr int kChunkRows = 16;

}  // namespace

StreamedPicture::StreamedPicture(QSize stored, QImage::Format rows, const QColorSpace& colours, int orientation, QSize reduced,
                                 const std::optional<DrawnAs>& drawnAs)
    : stored_(stored), format_(rows), colours_(colours), orientation_(orientation) {
  if (drawnAs) background_ = drawnAs->background;
  const bool alpha = QImage::toPixelFormat(rows).alphaUsage() == QPixelFormat::UsesAlpha;
  if (reduced.isValid())
    reduction_.emplace(stored, orientation, reduced, alpha && !background_);
  else
    whole_ = QImage(stored, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

// The rows (their colour space set) as the loader leaves a picture, and, to be reduced, shown
// over the background they are drawn over.
QImage StreamedPicture::finished(const QImage& rows) const {
  const QImage srgb = srgb32(rows);
  if (!reduction_ || !background_ || !srgb.hasAlphaChannel()) return srgb;
  QImage opaque(srgb.size(), QImage::Format_RGB32);
  drawOverBackground(opaque, *background_, srgb);
  return opaque;
}

// The finished rows go to the reduction or into the whole picture.
void StreamedPicture::take(const QImage& finished) {
  const int count = finished.height();
  if (reduction_) {
    for (int y = 0; y < count; ++y) reduction_->addRow(reinterpret_cast<const QRgb*>(finished.constScanLine(y)));
  } else {
    const auto bytes = std::size_t(stored_.width()) * 4;
    for (int y = 0; y < count; ++y) std::memcpy(whole_.scanLine(rowsGiven_ + y), finished.constScanLine(y), bytes);
  }
  rowsGiven_ += count;
}

void StreamedPicture::add(const QImage& band, int count) {
  for (int top = 0; top < count; top += kChunkRows) {
    const int rows = std::min(kChunkRows, count - top);
    // The chunk's rows, read where they are.
    QImage chunk(band.constScanLine(top), band.width(), rows, band.bytesPerLine(), band.format());
    chunk.setColorSpace(colours_);
    take(finished(chunk));
  }
}

QImage StreamedPicture::upright() const {
  return reduction_ ? reduction_->result() : orientation::upright(whole_, orientation_);
}

QSize streamedSize(QSize natural, DrawArea area, const std::optional<DrawnAs>& drawnAs) {
  if (!area.isValid() || natural.isEmpty()) return {};
  const QSize reduced = drawnAs ? drawnAs->size(natural, area) : jpeg_decoder::neededSize(natural, area);
  if (reduced.isEmpty() || reduced.width() >= natural.width() || reduced.height() >= natural.height()) return {};
  return reduced;
}
