#pragma once

#include "platform/Controls.h"
#include "platform/PictureBox.h"

// The image control: shows a picture box's persistent image stretched to its own size.
class ImageControl : public Control {
 public:
  using Control::Control;

  float left() const { return left_; }
  float top() const { return top_; }
  float width() const { return width_; }
  float height() const { return height_; }
  void move(float left, float top, float width, float height);

  // Shows the box's persistent image. The view reads the box's changed rectangle to repaint
  // only what changed, so showing a large canvas costs nothing per placed cell.
  void setPicture(const PictureBox* box);
  const PictureBox* shownBox() const { return shown_; }

 private:
  float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  const PictureBox* shown_ = nullptr;
};
