#include "engine/compose/PicResizeAPI.h"

#include "platform/NumberText.h"
#include "platform/Resample.h"

#include <optional>

namespace {

// Single-precision division that fails on a zero divisor, as the scaler's arithmetic always has.
std::optional<float> divide(float dividend, float divisor) {
  if (divisor == 0.0f) return std::nullopt;
  return dividend / divisor;
}

}  // namespace

namespace {

// The drawn rectangle before rounding.
struct Placement {
  float left, top, width, height;
};

std::optional<Placement> placement(QSizeF destinationSize, QSizeF sourceSize) {
  // Every intermediate is single precision on purpose: the rounding of the drawn rectangle
  // (640 × 480 into 213 × 240 is drawn 160 high at y = 40) depends on it.
  const auto destinationWidth = float(destinationSize.width());
  const auto destinationHeight = float(destinationSize.height());
  const auto sourceWidth = float(sourceSize.width());
  const auto sourceHeight = float(sourceSize.height());

  const auto widthRatio = divide(sourceWidth, destinationWidth);
  const auto heightRatio = divide(sourceHeight, destinationHeight);
  if (!widthRatio || !heightRatio) return std::nullopt;
  const float scale = *widthRatio > *heightRatio ? *widthRatio : *heightRatio;
  const auto fittedWidth = divide(sourceWidth, scale);
  const auto fittedHeight = divide(sourceHeight, scale);
  if (!fittedWidth || !fittedHeight) return std::nullopt;
  const float left = float((destinationWidth - *fittedWidth) / 2.0);
  const float top = float((destinationHeight - *fittedHeight) / 2.0);
  return Placement{left, top, *fittedWidth, *fittedHeight};
}

std::optional<QRect> rounded(const Placement& placed) {
  const auto x = number_text::toInt32(placed.left);
  const auto y = number_text::toInt32(placed.top);
  const auto width = number_text::toInt32(placed.width);
  const auto height = number_text::toInt32(placed.height);
  if (!x || !y || !width || !height) return std::nullopt;
  return QRect(*x, *y, *width, *height);
}

}  // namespace

std::optional<QRect> FittedRect(QSizeF destinationSize, QSizeF sourceSize) {
  const auto placed = placement(destinationSize, sourceSize);
  if (!placed) return std::nullopt;
  return rounded(*placed);
}

std::int32_t FitPicture(PictureBox& destination, const PictureBox& source) {
  const auto placed = placement(QSizeF(destination.scaleWidth(), destination.scaleHeight()),
                                QSizeF(source.scaleWidth(), source.scaleHeight()));
  if (!placed) return -1;

  destination.cls();

  const auto drawn = rounded(*placed);
  if (!drawn) return -1;
  // The source rectangle is always the whole source. Its scale size is the picture's natural
  // size while its pixels may be a reduced decode, so the whole image is what gets stretched.
  stretchAreaAverage(destination.imageForDrawing(), *drawn, source.image());
  destination.markChanged(*drawn);
  return 0;
}
