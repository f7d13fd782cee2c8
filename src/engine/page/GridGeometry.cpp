/*
 * Computes the drop area and the layout preview's picture rectangle in float, keeping a fixed
 * order of divisions so every call gives identical positions.
 */
#include "engine/page/GridGeometry.h"

namespace grid_geometry {

QRectF dropArea(std::int32_t pictureWidth, std::int32_t pictureHeight, float frameWidth, float frameHeight) {
  const float sx = float(pictureWidth), sy = float(pictureHeight);
  const float rX = sx / frameWidth;
  const float rY = sy / frameHeight;
  // The larger ratio is the tighter side. For example, a 400×200 picture in a 200×200 frame gives
  // s = 2, a 200×100 area at (0, 50).
  const float s = rX > rY ? rX : rY;
  // Written as !(s > 0) so that both a zero ratio and NaN (a 0×0 picture) give an empty rect at
  // the frame's centre.
  if (!(s > 0.0f)) return QRectF(frameWidth / 2, frameHeight / 2, 0, 0);
  const float w = sx / s;
  const float h = sy / s;
  const float left = (frameWidth - w) / 2;
  const float top = (frameHeight - h) / 2;
  return QRectF(left, top, w, h);
}

QRectF previewPlacement(std::int32_t pictureWidth, std::int32_t pictureHeight, float frameWidth, float frameHeight) {
  constexpr float box = 1600.0f;
  float width = box, height = box;
  if (pictureWidth > pictureHeight) {
    // A wider picture fills the box's width: 3200×1600 gives r = 2 and a 1600×800 area. A zero
    // height makes r infinite, so the height is set to 0 directly.
    const float r = float(double(pictureWidth) / double(pictureHeight));
    height = pictureHeight > 0 ? box / r : 0.0f;
  } else {
    const float r = float(double(pictureHeight) / double(pictureWidth));
    width = pictureWidth > 0 ? box / r : 0.0f;
    if (pictureHeight <= 0) height = 0.0f;
  }
  const float left = (frameWidth - width) / 2;
  // The 40 shifts the picture downward inside its frame.
  const float top = (frameHeight - height) / 2 + 40;
  return QRectF(left, top, width, height);
}

}  // namespace grid_geometry
