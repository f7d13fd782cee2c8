#include "window/Form1.h"
#include "engine/page/LinkedValues.h"
#include "platform/NumberText.h"

// The six grid fields keep picture size = cell size x count in each direction. A handler that
// writes another grid field sets SkipNextChange right before that one write; the partner's handler
// (always a size field's) then only clears the flag. When the partner value does not fit 16 bits
// nothing is written and the flag stays set, so the next size-field change is swallowed: kept as
// the window has always behaved.

namespace {

bool readsAsPositive(const QString& text) {
  const auto value = number_text::readInt16(text);
  return value && *value >= 1;
}

void writeIfRepresentable(TextBox& field, std::optional<std::int16_t> value) {
  if (value) field.setText(number_text::formatDecimal(*value));
}

}  // namespace

void Form1::sizeFieldChanged(TextBox& field, const QString& replacement, const std::function<void()>& writePartner) {
  if (SkipNextChange) {
    SkipNextChange = false;
    return;
  }
  if (!readsAsPositive(field.text())) field.setText(replacement);
  SettingsDirty = true;
  SkipNextChange = true;
  writePartner();
  DrawLayoutPreview();
}

void Form1::countFieldChanged(TextBox& field, const std::function<void()>& writePartner) {
  if (!readsAsPositive(field.text())) field.setText(QStringLiteral("4"));
  SettingsDirty = true;
  SkipNextChange = true;
  writePartner();
  DrawLayoutPreview();
}

void Form1::textSizeX_Change() {
  sizeFieldChanged(textSizeX, QStringLiteral("640"), [this] {
    writeIfRepresentable(textThWidth, linked_values::quotient(textSizeX.text(), textTATE.text()));
  });
}

void Form1::textSizeY_Change() {
  sizeFieldChanged(textSizeY, QStringLiteral("1"), [this] {
    writeIfRepresentable(textThHeight, linked_values::quotient(textSizeY.text(), textYOKO.text()));
  });
}

void Form1::textThWidth_Change() {
  sizeFieldChanged(textThWidth, QStringLiteral("160"), [this] {
    writeIfRepresentable(textSizeX, linked_values::integerProduct(textThWidth.text(), textTATE.text()));
  });
}

void Form1::textThHeight_Change() {
  sizeFieldChanged(textThHeight, QStringLiteral("120"), [this] {
    writeIfRepresentable(textSizeY, linked_values::realProduct(textYOKO.text(), textThHeight.text()));
  });
}

void Form1::textTATE_Change() {
  countFieldChanged(textTATE, [this] {
    if (CmbSettei.listIndex() == 0)
      writeIfRepresentable(textThWidth, linked_values::quotient(textSizeX.text(), textTATE.text()));
    else
      writeIfRepresentable(textSizeX, linked_values::integerProduct(textThWidth.text(), textTATE.text()));
  });
}

void Form1::textYOKO_Change() {
  countFieldChanged(textYOKO, [this] {
    if (CmbSettei.listIndex() == 0)
      writeIfRepresentable(textThHeight, linked_values::quotient(textSizeY.text(), textYOKO.text()));
    else
      writeIfRepresentable(textSizeY, linked_values::realProduct(textYOKO.text(), textThHeight.text()));
  });
}

void Form1::textKetasu_Change() {
  const auto digits = number_text::readInt16(textKetasu.text());
  if (!digits || *digits < 1) textKetasu.setText(QStringLiteral("1"));
  const auto now = number_text::readInt16(textKetasu.text());
  if (now && *now > 5) textKetasu.setText(QStringLiteral("5"));
}

void Form1::textPage_Change() {
  if (!readsAsPositive(textPage.text())) textPage.setText(QStringLiteral("1"));
}

void Form1::textFileName_Change() {
  if (textFileName.text().isEmpty()) textFileName.setText(QStringLiteral("quiltra"));
}
