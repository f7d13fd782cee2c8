#include "output/SaveNaming.h"

#include "app/Form1.h"
#include "platform/NumberText.h"

namespace {

// Zeros in front of the page number up to the digit count. A number longer than the count is
// kept whole: cutting its leading digits would give page 1000 the name of page 0 and let one
// saved page silently replace another.
QString padPageNumber(std::int16_t page, std::int32_t digits) {
  const QString number = number_text::formatDecimal(page);
  if (number.size() >= digits) return number;
  return (QStringLiteral("000000") + number).right(digits);
}

}  // namespace

// The page's file without its extension: folder, base name and padded page number, joined
// as they are (the folder text brings its own trailing separator).
QString Form1::MakeSaveName(const std::int16_t& page) const {
  const QString prefix = textFolder.text() + textFileName.text();
  // The digit field's change handler keeps it 1..5; 1 is what it makes of anything else.
  const std::int32_t digits = number_text::readInt32(textKetasu.text()).value_or(1);
  return prefix + padPageNumber(page, digits);
}

QString pageRangeSaveName(const Form1& form, std::int16_t first, std::int16_t last) {
  const std::int32_t digits = number_text::readInt32(form.textKetasu.text()).value_or(1);
  return form.MakeSaveName(first) + u'-' + padPageNumber(last, digits);
}
