#pragma once

#include "controls/Controls.h"

#include <QImage>
#include <QLineF>
#include <QRgb>

#include <vector>

// A shown picture box measured in twips that holds a fixed photograph, drawn unscaled from its
// top-left and clipped to the box, with lines drawn over it in its foreground colour. Cls
// removes the lines and leaves the photograph.
class PreviewBox : public PlacedControl {
 public:
  PreviewBox(QString name, QRgb foreground) : PlacedControl(std::move(name)), foreground_(foreground) {}

  // The photograph is read from its file when it is first shown: a run without a window never
  // shows it, and a decoded photograph would sit in memory beside every page for nothing.
  void setPhotograph(const QString& file) { photoFile_ = file, photo_ = QImage(); }
  const QImage& photograph() const;
  QRgb foreground() const { return foreground_; }

  void cls();
  void line(float x1, float y1, float x2, float y2);
  const std::vector<QLineF>& lines() const { return lines_; }

 private:
  QRgb foreground_;
  QString photoFile_;
  mutable QImage photo_;
  std::vector<QLineF> lines_;
};
