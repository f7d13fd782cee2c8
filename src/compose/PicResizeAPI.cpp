#include "compose/PicResizeAPI.h"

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

std::int32_t FitPicture(PictureBox& destination, const PictureBox& source) {
  // Every intermediate is single precision on purpose: the rounding of the drawn rectangle
  // (640 × 480 into 213 × 240 is drawn 160 high at y = 40) depends on it.
  const auto destinationWidth = float(destination.scaleWidth());
  const auto destinationHeight = float(destination.scaleHeight());
  const auto sourceWidth = float(source.scaleWidth());
  const auto sourceHeight = float(source.scaleHeight());

  const auto widthRatio = divide(sourceWidth, destinationWidth);
  const auto heightRatio = divide(sourceHeight, destinationHeight);
  if (!widthRatio || !heightRatio) return -1;
  const float scale = *widthRatio > *heightRatio ? *widthRatio : *heightRatio;
  const auto fittedWidth = divide(sourceWidth, scale);
  const auto fittedHeight = divide(sourceHeight, scale);
  if (!fittedWidth || !fittedHeight) return -1;
  const float left = float((destinationWidth - *fittedWidth) / 2.0);
  const float top = float((destinationHeight - *fittedHeight) / 2.0);

  destination.cls();

  const auto x = number_text::toInt32(left);
  const auto y = number_text::toInt32(top);
  const auto width = number_text::toInt32(*fittedWidth);
  const auto height = number_text::toInt32(*fittedHeight);
  if (!x || !y || !width || !height) return -1;
  // The source rectangle is always the whole source. Its scale size is the picture's natural
  // size while its pixels may be a reduced decode, so the whole image is what gets stretched.
  const QRect drawn(*x, *y, *width, *height);
  stretchAreaAverage(destination.imageForDrawing(), drawn, source.image());
  destination.markChanged(drawn);
  return 0;
}
