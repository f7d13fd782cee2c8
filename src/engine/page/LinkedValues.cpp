/*
 * Each function reads both texts with number_text and lets toInt16 round the result and refuse
 * anything outside 16 bits.
 */
#include "engine/page/LinkedValues.h"

#include "platform/NumberText.h"

namespace linked_values {

using namespace number_text;

std::optional<std::int16_t> quotient(const QString& a, const QString& b) {
  const auto x = readReal(a), y = readReal(b);
  if (!x || !y) return std::nullopt;
  return toInt16(*x / *y);  // a zero divisor gives infinity, which does not fit
}

std::optional<std::int16_t> integerProduct(const QString& a, const QString& b) {
  const auto x = readInt16(a), y = readInt16(b);
  if (!x || !y) return std::nullopt;
  // Multiplied in 32 bits so that 300 x 300 = 90000 reaches toInt16 and is refused rather than
  // wrapped.
  return toInt16(double(std::int32_t(*x) * *y));
}

std::optional<std::int16_t> realProduct(const QString& a, const QString& b) {
  const auto x = readReal(a), y = readReal(b);
  if (!x || !y) return std::nullopt;
  return toInt16(*x * *y);
}

}  // namespace linked_values
