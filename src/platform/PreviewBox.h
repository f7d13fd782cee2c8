#pragma once

#include "platform/Controls.h"

#include <QImage>
#include <QLineF>
#include <QRgb>

#include <vector>

// A shown picture box measured in twips that holds a fixed photograph, drawn unscaled from its
// top-left and clipped to the box, with lines drawn over it in its foreground colour. Cls
// removes the lines and leaves the photograph.
class PreviewBox : public Control {
 public:
  PreviewBox(QString name, QRgb foreground) : Control(std::move(name)), foreground_(foreground) {}

  void setPhotograph(const QImage& photo) { photo_ = photo; }
  const QImage& photograph() const { return photo_; }
  QRgb foreground() const { return foreground_; }

  float left() const { return left_; }
  float top() const { return top_; }
  float width() const { return width_; }
  float height() const { return height_; }
  void move(float left, float top, float width, float height);

  void cls();
  void line(float x1, float y1, float x2, float y2);
  const std::vector<QLineF>& lines() const { return lines_; }

 private:
  QRgb foreground_;
  QImage photo_;
  float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  std::vector<QLineF> lines_;
};
