#include "platform/DecodeLimits.h"

#include "platform/ReasonTexts.h"

namespace decode_limits {

bool exceedsBudget(QSize declared) {
  return declared.isValid() && qint64(declared.width()) * declared.height() > kPixelBudget;
}

QString tooLargeReason(QSize declared) {
  return reason_texts::tooLarge(declared.width(), declared.height());
}

}  // namespace decode_limits
