#pragma once

#include "controls/Controls.h"
#include "platform/PictureBox.h"

// The image control: shows a picture box's persistent image stretched to its own size.
class ImageControl : public PlacedControl {
 public:
  using PlacedControl::PlacedControl;

  // Shows the box's persistent image. The view reads the box's changed rectangle to repaint
  // only what changed, so showing a large canvas costs nothing per placed cell.
  void setPicture(const PictureBox* box);
  const PictureBox* shownBox() const { return shown_; }

 private:
  const PictureBox* shown_ = nullptr;
};
