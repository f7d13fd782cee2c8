/*
 * Weighs each pixel in two passes. The first stores every pixel's lightness, because the second
 * reads four neighbours of each pixel. The second sums three terms: detail, capped at 1, from the
 * absolute Laplacian of the lightness; a skin score; and a saturation score. The last two are each
 * scaled by the detail plus a small bias. An empty image gives an empty vector.
 */
#include "engine/compose/Saliency.h"

#include <algorithm>
#include <cmath>

namespace {

// The weights and thresholds of the croppers this follows.
constexpr float kDetailWeight = 0.2f;
// Skin and saturation count in proportion to detail plus their bias, so smooth skin or colour
// still weighs a little.
constexpr float kSkinWeight = 1.8f;
constexpr float kSkinBias = 0.01f;
constexpr float kSkinThreshold = 0.8f;
constexpr float kSkinLightnessMin = 0.2f;
constexpr float kSaturationWeight = 0.1f;
constexpr float kSaturationBias = 0.2f;
constexpr float kSaturationThreshold = 0.4f;
constexpr float kSaturationLightnessMin = 0.05f;
constexpr float kSaturationLightnessMax = 0.9f;
// The colour of skin as a direction in RGB, whatever its brightness.
constexpr float kSkinRed = 0.78f, kSkinGreen = 0.57f, kSkinBlue = 0.44f;

// The three coefficients sum to 1, so black gives 0 and white gives 1.
float lightness(QRgb pixel) { return (0.2126f * qRed(pixel) + 0.7152f * qGreen(pixel) + 0.0722f * qBlue(pixel)) / 255.0f; }

// 0 below the threshold, rising to 1 where the measure is whole.
float aboveThreshold(float value, float threshold) { return std::max(0.0f, (value - threshold) / (1.0f - threshold)); }

// Dividing by the vector's length compares colour direction only, so dark and bright skin score
// alike. A similarity of 0.9 gives (0.9 − 0.8) / 0.2 = 0.5, and anything at or below 0.8 gives 0.
float skin(QRgb pixel, float light) {
  if (light < kSkinLightnessMin) return 0.0f;
  const float r = float(qRed(pixel)), g = float(qGreen(pixel)), b = float(qBlue(pixel));
  const float length = std::sqrt(r * r + g * g + b * b);
  if (length == 0.0f) return 0.0f;
  const float dr = r / length - kSkinRed, dg = g / length - kSkinGreen, db = b / length - kSkinBlue;
  return aboveThreshold(1.0f - std::sqrt(dr * dr + dg * dg + db * db), kSkinThreshold);
}

// The saturation of HSL.
float saturation(QRgb pixel, float light) {
  // Pixels that are nearly black or nearly white carry no colour weight, whatever their channels.
  if (light < kSaturationLightnessMin || light > kSaturationLightnessMax) return 0.0f;
  const float high = float(std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)})) / 255.0f;
  const float low = float(std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)})) / 255.0f;
  if (high == low) return 0.0f;
  const float spread = high - low;
  // Pure red (1, 0, 0) gives 1/1 = 1, which scores 1. Channels 0.8 and 0.4 have a mean of 0.6,
  // giving 0.4 / 0.8 = 0.5, which scores (0.5 − 0.4) / 0.6 ≈ 0.17.
  const float hsl = (high + low) / 2.0f > 0.5f ? spread / (2.0f - high - low) : spread / (high + low);
  return aboveThreshold(hsl, kSaturationThreshold);
}

}  // namespace

std::vector<float> saliencyWeights(const QImage& reduced) {
  // RGB32 lets each scanline be read as QRgb values.
  const QImage rgb = reduced.convertToFormat(QImage::Format_RGB32);
  const int width = rgb.width(), height = rgb.height();
  std::vector<float> light(std::size_t(width) * std::size_t(height));
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < width; ++x) light[std::size_t(y) * width + x] = lightness(row[x]);
  }
  // Outside the picture the lightness goes on as at its edge, so the border is no edge.
  const auto at = [&](int x, int y) {
    return light[std::size_t(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1)];
  };
  std::vector<float> weights(light.size());
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      const float here = at(x, y);
      // For example, lightness 0.5 with neighbours 0.5, 0.5, 0.5 and 0.3 gives |2.0 − 1.8| = 0.2.
      const float detail =
          std::min(1.0f, std::abs(4.0f * here - at(x - 1, y) - at(x + 1, y) - at(x, y - 1) - at(x, y + 1)));
      weights[std::size_t(y) * width + x] = kDetailWeight * detail +
                                            kSkinWeight * skin(row[x], here) * (detail + kSkinBias) +
                                            kSaturationWeight * saturation(row[x], here) * (detail + kSaturationBias);
    }
  }
  return weights;
}
