#pragma once

#include "platform/Control.h"
#include "platform/Picture.h"

#include <QImage>
#include <QRect>
#include <QRgb>

#include <cstdint>
#include <vector>

// A picture box that keeps its drawing: a persistent image of its inner size (pixels), a
// background colour, and optionally an assigned picture drawn at its top-left. Boxes that take
// the size of an assigned picture (autoSize) measure in the picture's natural size, while their
// persistent image holds the picture's actual pixels, which may be a reduced decode.
// Fills canvas with background and draws pixels at its top-left, transparent parts showing the
// background: how a picture box shows its picture.
void drawOverBackground(QImage& canvas, QRgb background, const QImage& pixels);

class PictureBox : public Control {
 public:
  PictureBox(QString name, QRgb background, bool autoSize = false);

  QRgb background() const { return background_; }
  // The colour the box is cleared to from the next clear on.
  void setBackground(QRgb background) { background_ = background; }

  // Inner size in the box's scale (pixels); for an autoSize box, the picture's natural size.
  double scaleWidth() const { return logical_.width(); }
  double scaleHeight() const { return logical_.height(); }
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return logical_.width(); }
  int height() const { return logical_.height(); }

  void move(int left, int top, int width, int height);
  void setWidth(int width) { move(left_, top_, width, logical_.height()); }
  void setHeight(int height) { move(left_, top_, logical_.width(), height); }

  // Refills the persistent image with the background and draws the picture at the top-left;
  // transparent parts show the background. A null picture is "no picture".
  void setPicture(const Picture& picture);
  void clearPicture() { setPicture(Picture{}); }
  const Picture& picture() const { return picture_; }

  // Refills the persistent image with the background; the assigned picture stays under it.
  void cls();

  // The persistent image (the box's Image and the target of blits).
  const QImage& image() const;
  // For blits into the box: the caller reports what it changed with markChanged. Given the area
  // it will draw into, only the rows of that area need to be ready.
  QImage& imageForDrawing() { return imageForDrawing(image_.rect()); }
  QImage& imageForDrawing(const QRect& area);
  void markChanged(const QRect& rect);

  // For a large page drawn and taken away a band of rows at a time. From now on a clear leaves
  // the background unwritten, and the memory untouched, until rows are drawn into or read.
  void deferBackground() { deferBackground_ = true; }
  // Row y (32-bit xRGB) as it reads; a deferred row's background is not written for it.
  const uchar* rowForReading(int y) const;
  // Rows the caller has taken for good (encoded into a file): on a large image their memory goes
  // back to the system, and they read as the background again.
  void releaseRows(int top, int bottom);
  // Changes whenever the image is cleared or made anew: rows taken from it belong to one drawing.
  std::uint64_t drawingNumber() const { return drawingNumber_; }
  // The size of the image, without making its rows ready.
  QSize pixelSize() const { return image_.size(); }

  // What changed since the last call, for a view that repaints only that.
  QRect takeChangedRect() const;

 private:
  void repaintFromPicture();
  void fillDeferredRows(int top, int bottom) const;

  QRgb background_;
  bool autoSize_;
  int left_ = 0, top_ = 0;
  QSize logical_{0, 0};
  Picture picture_;
  // The background of deferred rows is written when they are first drawn into or read.
  mutable QImage image_;
  mutable std::vector<bool> deferredRows_;
  mutable std::vector<QRgb> backgroundRow_;
  bool deferBackground_ = false;
  std::uint64_t drawingNumber_ = 0;
  mutable QRect changed_;  // a log the view consumes, not part of the picture
};
