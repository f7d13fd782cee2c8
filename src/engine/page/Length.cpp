/*
 * Parses, prints and converts lengths in pixels, millimetres, inches or points. read() and text()
 * go between text and Length. pixels() and converted() go through inches, at 25.4 mm or 72 pt to
 * the inch and the dpi given.
 */
#include "engine/page/Length.h"

#include "platform/NumberText.h"

#include <QRegularExpression>

#include <cmath>

namespace lengths {

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kPointsPerInch = 72;

// How many of the unit make an inch; 0 for pixels, which need no resolution.
double perInch(LengthUnit unit) {
  switch (unit) {
    case LengthUnit::Millimetres: return kMillimetresPerInch;
    case LengthUnit::Inches: return 1;
    case LengthUnit::Points: return kPointsPerInch;
    case LengthUnit::Pixels: break;
  }
  return 0;
}

}  // namespace

QString unitName(LengthUnit unit) {
  switch (unit) {
    case LengthUnit::Millimetres: return QStringLiteral("mm");
    case LengthUnit::Inches: return QStringLiteral("in");
    case LengthUnit::Points: return QStringLiteral("pt");
    case LengthUnit::Pixels: break;
  }
  return QStringLiteral("px");
}

std::optional<Length> read(const QString& text) {
  // Full-width letters of a unit typed with an input method on come as their ASCII forms too.
  static const QRegularExpression shape(QStringLiteral("^(.*?)\\s*([a-z]*)\\s*$"));
  // For example, "5 ＭＭ" becomes "5 mm" and splits into "5" and "mm".
  const QRegularExpressionMatch match = shape.match(number_text::asciiForms(text).normalized(QString::NormalizationForm_KC).toLower());
  if (!match.hasMatch()) return std::nullopt;
  const QString name = match.captured(2);
  for (LengthUnit unit : kUnits) {
    // An empty unit or "px" means pixels. A name that matches no unit in kUnits leaves the loop,
    // and the result is nullopt.
    if (name != unitName(unit) && !(name.isEmpty() && unit == LengthUnit::Pixels)) continue;
    if (unit == LengthUnit::Pixels) {
      const auto whole = number_text::readInt32(match.captured(1));
      // Pixels must be a whole, non-negative 32-bit number. Real units accept fractions but not
      // negatives, infinities or NaN.
      if (!whole || *whole < 0) return std::nullopt;
      return Length{double(*whole), unit};
    }
    const auto amount = number_text::readReal(match.captured(1));
    if (!amount || !std::isfinite(*amount) || *amount < 0) return std::nullopt;
    return Length{*amount, unit};
  }
  return std::nullopt;
}

QString text(const Length& length) {
  // For example, 2.5 mm prints as "2.5mm", and 300 px prints as "300" with no unit, which read()
  // takes back as pixels.
  if (length.inPixels()) return QString::number(qint64(length.amount));
  return QString::number(length.amount, 'g', 10) + unitName(length.unit);
}

std::optional<int> pixels(const Length& length, int dpi, int maximum) {
  double exact = length.amount;
  if (!length.inPixels()) {
    if (dpi < 1) return std::nullopt;
    // For example, 0.5in at 150 dpi is 0.5 / 1 × 150 = 75 pixels.
    exact = length.amount / perInch(length.unit) * dpi;
  }
  const double rounded = std::round(exact);
  // The negated test also rejects NaN. No lower bound is applied here; design_lengths::resolve
  // raises the result to its minimum.
  if (!(rounded <= maximum)) return std::nullopt;
  return int(rounded);
}

Length converted(const Length& length, LengthUnit unit, int dpi) {
  const bool throughPixels = unit == LengthUnit::Pixels || length.inPixels();
  // With the same unit, or a conversion to or from pixels with no dpi, the number is kept and only
  // the unit label changes.
  if (unit == length.unit || (throughPixels && dpi < 1)) return {length.amount, unit};
  const double inches = length.inPixels() ? length.amount / dpi : length.amount / perInch(length.unit);
  // For example, 300 px at 150 dpi is 2 inches, which is 50.8mm, and 1in converts to 72pt. Only a
  // result in pixels is rounded.
  if (unit == LengthUnit::Pixels) return {std::round(inches * dpi), unit};
  return {inches * perInch(unit), unit};
}

}  // namespace lengths
