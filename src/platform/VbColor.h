#pragma once

#include <QColor>
#include <cstdint>

// Colours as the window's design data gives them: &H00BBGGRR, blue in the high byte.
constexpr QRgb rgbFromVbColor(std::uint32_t vb) {
  return 0xff000000u | ((vb & 0xffu) << 16) | (vb & 0xff00u) | ((vb >> 16) & 0xffu);
}

namespace vb_colors {
constexpr std::uint32_t Black = 0x00000000;
constexpr std::uint32_t LightCyan = 0x00FFFF80;  // RGB(128, 255, 255)
constexpr std::uint32_t Red = 0x000000FF;
constexpr std::uint32_t Blue = 0x00FF0000;
}  // namespace vb_colors

// What a picture with transparency is shown over before it is fitted into its cell: the light
// cyan of the picture box it is loaded into.
constexpr QRgb kFittingBackground = rgbFromVbColor(vb_colors::LightCyan);
