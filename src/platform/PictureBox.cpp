#include "platform/PictureBox.h"

#include "platform/MemoryPages.h"

#include <QPainter>

#include <algorithm>

namespace {

// Pages of smaller images are kept: giving them back saves little and costs a fault per page
// when the next drawing touches them again.
constexpr qsizetype kGivesPagesBackFrom = 4 << 20;

}  // namespace

void drawOverBackground(QImage& canvas, QRgb background, const QImage& pixels) {
  canvas.fill(background);
  if (pixels.isNull() || canvas.isNull()) return;
  QPainter painter(&canvas);
  painter.drawImage(0, 0, pixels);
}

PictureBox::PictureBox(QString name, QRgb background, bool autoSize)
    : Control(std::move(name)), background_(background), autoSize_(autoSize) {}

void PictureBox::move(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  const QSize size(std::max(0, width), std::max(0, height));
  if (size == logical_) return;
  logical_ = size;
  repaintFromPicture();
}

void PictureBox::setPicture(const Picture& picture) {
  picture_ = picture;
  if (autoSize_ && !picture.isNull()) logical_ = picture.natural;
  repaintFromPicture();
}

void PictureBox::cls() { repaintFromPicture(); }

void PictureBox::repaintFromPicture() {
  // An autoSize box holds its picture's own pixels (possibly a reduced decode); every other box
  // holds exactly its inner size.
  const QSize pixelSize = (autoSize_ && !picture_.isNull()) ? picture_.pixels.size() : logical_;
  const QImage& pixels = picture_.pixels;
  deferredRows_.clear();
  if (!pixels.isNull() && pixels.size() == pixelSize && pixels.format() == QImage::Format_RGB32) {
    image_ = pixels;  // opaque and already the right size: share, don't copy
  } else {
    // Refill in place when the size stays: a page turn must not hold two canvases at once.
    if (image_.size() != pixelSize || image_.format() != QImage::Format_RGB32)
      image_ = QImage();  // free the old pixels before the new ones are allocated
    if (image_.isNull()) image_ = QImage(pixelSize, QImage::Format_RGB32);
    if (deferBackground_ && pixels.isNull()) {
      deferredRows_.assign(std::size_t(std::max(0, image_.height())), false);
      releaseRows(0, image_.height());
    } else {
      drawOverBackground(image_, background_, pixels);
    }
  }
  ++drawingNumber_;
  markChanged(image_.rect());
}

const QImage& PictureBox::image() const {
  fillDeferredRows(0, image_.height());
  return image_;
}

QImage& PictureBox::imageForDrawing(const QRect& area) {
  fillDeferredRows(area.top(), area.bottom() + 1);
  return image_;
}

const uchar* PictureBox::rowForReading(int y) const {
  if (std::size_t(y) >= deferredRows_.size() || !deferredRows_[std::size_t(y)]) return image_.constScanLine(y);
  // One row of background serves every deferred row read until the width or colour changes.
  const QRgb colour = background_ | 0xff000000u;
  if (backgroundRow_.size() != std::size_t(image_.width()) || (!backgroundRow_.empty() && backgroundRow_.front() != colour))
    backgroundRow_.assign(std::size_t(image_.width()), colour);
  return reinterpret_cast<const uchar*>(backgroundRow_.data());
}

void PictureBox::fillDeferredRows(int top, int bottom) const {
  top = std::max(top, 0);
  bottom = std::min(bottom, int(deferredRows_.size()));
  for (int y = top; y < bottom; ++y) {
    if (!deferredRows_[std::size_t(y)]) continue;
    std::fill_n(reinterpret_cast<QRgb*>(image_.scanLine(y)), image_.width(), background_ | 0xff000000u);
    deferredRows_[std::size_t(y)] = false;
  }
}

void PictureBox::releaseRows(int top, int bottom) {
  top = std::max(top, 0);
  bottom = std::min(bottom, int(deferredRows_.size()));
  if (top >= bottom) return;
  std::fill(deferredRows_.begin() + top, deferredRows_.begin() + bottom, true);
  // Pixels another image still shares must stay as they are.
  if (image_.sizeInBytes() >= kGivesPagesBackFrom && image_.isDetached())
    givePagesBack(image_.scanLine(top), std::size_t(image_.bytesPerLine()) * std::size_t(bottom - top));
}

void PictureBox::markChanged(const QRect& rect) { changed_ |= rect.intersected(image_.rect()); }

QRect PictureBox::takeChangedRect() const { return std::exchange(changed_, QRect()); }
