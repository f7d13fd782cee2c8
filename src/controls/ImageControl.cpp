/*
 * Stores the box pointer without owning it and tells the view to repaint.
 */
#include "controls/ImageControl.h"

void ImageControl::setPicture(const PictureBox* box) {
  shown_ = box;
  notifyView();
}
