#include "platform/DecodeLimits.h"

namespace decode_limits {

bool exceedsBudget(QSize declared) {
  return declared.isValid() && qint64(declared.width()) * declared.height() > kPixelBudget;
}

QString tooLargeReason(QSize declared) {
  return QStringLiteral("Image is too large (%1 × %2 pixels)").arg(declared.width()).arg(declared.height());
}

}  // namespace decode_limits
