#include "platform/PictureBox.h"

#include <QPainter>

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
  if (!pixels.isNull() && pixels.size() == pixelSize && pixels.format() == QImage::Format_RGB32) {
    image_ = pixels;  // opaque and already the right size: share, don't copy
  } else {
    // Refill in place when the size stays: a page turn must not hold two canvases at once.
    if (image_.size() != pixelSize || image_.format() != QImage::Format_RGB32)
      image_ = QImage();  // free the old pixels before the new ones are allocated
    if (image_.isNull()) image_ = QImage(pixelSize, QImage::Format_RGB32);
    drawOverBackground(image_, background_, pixels);
  }
  markChanged(image_.rect());
}

void PictureBox::markChanged(const QRect& rect) { changed_ |= rect.intersected(image_.rect()); }

QRect PictureBox::takeChangedRect() const { return std::exchange(changed_, QRect()); }
