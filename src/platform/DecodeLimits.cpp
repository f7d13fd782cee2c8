/*
 * Measures declared picture sizes against fixed budgets before decoding and builds the user's
 * reasons for refusing.
 */
#include "platform/DecodeLimits.h"

#include "platform/ReasonTexts.h"

#include <limits>

namespace decode_limits {

namespace {

constexpr std::int64_t kMegabyte = 1024 * 1024;

}  // namespace

bool exceedsBudget(QSize declared) {
  // Multiplied in 64 bits: 100000 × 100000 would overflow int. An invalid size is never refused.
  return declared.isValid() && qint64(declared.width()) * declared.height() > kPixelBudget;
}

QString tooLargeReason(QSize declared) {
  return reason_texts::tooLarge(declared.width(), declared.height());
}

bool exceedsStreamedBudget(std::int64_t width, std::int64_t height) {
  constexpr std::int64_t longestSide = std::numeric_limits<int>::max();
  // Each side is at most INT_MAX by the time they are multiplied, so the product cannot overflow.
  return width > longestSide || height > longestSide || width * height > kStreamedPixelBudget;
}

bool exceedsWholeDecodeBudget(QSize declared, int bytesPerPixel) {
  return declared.isValid() && qint64(declared.width()) * declared.height() * bytesPerPixel > kWholeDecodeMegabytes * kMegabyte;
}

QString wholeDecodeTooLargeReason(QSize declared) {
  return reason_texts::tooLargeToDecodeWhole(declared.width(), declared.height(), kWholeDecodeMegabytes,
                                             int(kWholeDecodeMegabytes * kMegabyte / 4 / 1'000'000));
}

}  // namespace decode_limits
