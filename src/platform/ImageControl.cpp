/*
 * Keeps the control's position, size and shown picture box, telling the view after each change.
 */
#include "platform/ImageControl.h"

void ImageControl::move(float left, float top, float width, float height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  notifyView();
}

void ImageControl::setPicture(const PictureBox* box) {
  shown_ = box;
  notifyView();
}
