#pragma once

#include <QString>

#include <optional>

// A length on the page as the user gives it: pixels, or millimetres, inches or points that become
// pixels once the page's resolution is known.
enum class LengthUnit { Pixels, Millimetres, Inches, Points };

struct Length {
  double amount = 0;
  LengthUnit unit = LengthUnit::Pixels;

  bool inPixels() const { return unit == LengthUnit::Pixels; }
  bool operator==(const Length&) const = default;
};

namespace lengths {

// The unit's name as it is typed after a number ("px", "mm", "in", "pt").
QString unitName(LengthUnit unit);
// Every unit, pixels first.
constexpr LengthUnit kUnits[] = {LengthUnit::Pixels, LengthUnit::Millimetres, LengthUnit::Inches, LengthUnit::Points};

// "59", "59px", "5mm", "0.25 in", "14pt", in either width; the unit's name in any case. A pixel
// count is read as every number field reads one (to the nearest whole number); a real length keeps
// its fraction. Nothing for a negative, non-finite or unreadable amount, or an unknown unit.
std::optional<Length> read(const QString& text);
// The text read() takes back: pixels as a bare whole number, as the settings always held them;
// other units with their name ("5mm", "0.25in").
QString text(const Length& length);

// The length in pixels at dpi (dots per inch), to the nearest whole pixel; pixels as they are.
// Nothing when it needs a resolution and dpi is below 1, or when the pixels pass maximum.
std::optional<int> pixels(const Length& length, int dpi, int maximum);
// The length in another unit: the same distance on the page (pixels as whole pixels, at dpi).
// Only the number changes when pixels are involved and dpi is below 1.
Length converted(const Length& length, LengthUnit unit, int dpi);

}  // namespace lengths
