#include "qt/NumberSpinBox.h"

#include "platform/NumberText.h"

#include <algorithm>

namespace {

// Only the number between prefix and suffix: a translated suffix may hold full-width characters
// of its own. The forms keep the text's length, so the cursor stays where it was.
void numberInAscii(QString& input, const QString& prefix, const QString& suffix) {
  const qsizetype from = input.startsWith(prefix) ? prefix.size() : 0;
  const qsizetype to = std::max(from, input.endsWith(suffix) ? input.size() - suffix.size() : input.size());
  input = input.left(from) + number_text::asciiForms(input.mid(from, to - from)) + input.mid(to);
}

}  // namespace

QValidator::State NumberSpinBox::validate(QString& input, int& pos) const {
  numberInAscii(input, prefix(), suffix());
  return QSpinBox::validate(input, pos);
}

QValidator::State RealSpinBox::validate(QString& input, int& pos) const {
  numberInAscii(input, prefix(), suffix());
  return QDoubleSpinBox::validate(input, pos);
}
