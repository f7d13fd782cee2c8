/*
 * Cls and line edit the list of lines and notify the view, and photograph loads its file on first
 * call.
 */
#include "controls/PreviewBox.h"

void PreviewBox::cls() {
  lines_.clear();
  notifyView();
}

void PreviewBox::line(float x1, float y1, float x2, float y2) {
  lines_.emplace_back(x1, y1, x2, y2);
  notifyView();
}

const QImage& PreviewBox::photograph() const {
  if (photo_.isNull() && !photoFile_.isEmpty()) photo_.load(photoFile_);
  return photo_;
}
