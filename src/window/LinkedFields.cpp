#include "window/Form1.h"
#include "engine/page/GridFields.h"
#include "platform/NumberText.h"

// The six grid fields follow the grid's rules (GridFields) from their change events: a handler
// that writes another grid field sets SkipNextChange right before that one write, and the
// partner's handler then only clears the flag. When the partner value does not fit 16 bits
// nothing is written and the flag stays set, so the next size-field change is swallowed: kept as
// the window has always behaved.

namespace {

using Field = GridFields::Field;

bool readsAsPositive(const QString& text) {
  const auto value = number_text::readInt16(text);
  return value && *value >= 1;
}

// The grid fields as the rules see them: writing one fires its change event.
class GridTextBoxes : public GridFields::Texts {
 public:
  explicit GridTextBoxes(Form1& form) : form_(form) {}
  QString text(Field field) const override { return box(field).text(); }
  void write(Field field, const QString& text) override { box(field).setText(text); }

 private:
  TextBox& box(Field field) const {
    switch (field) {
      case Field::SizeX: return form_.textSizeX;
      case Field::SizeY: return form_.textSizeY;
      case Field::CellWidth: return form_.textThWidth;
      case Field::CellHeight: return form_.textThHeight;
      case Field::Columns: return form_.textTATE;
      case Field::Rows: break;
    }
    return form_.textYOKO;
  }
  Form1& form_;
};

}  // namespace

void Form1::gridFieldChanged(GridFields::Field field) {
  GridTextBoxes boxes(*this);
  if (!GridFields::changed(field, boxes, CmbSettei.listIndex(), SkipNextChange)) return;
  SettingsDirty = true;
  DrawLayoutPreview();
}

void Form1::textSizeX_Change() { gridFieldChanged(Field::SizeX); }
void Form1::textSizeY_Change() { gridFieldChanged(Field::SizeY); }
void Form1::textThWidth_Change() { gridFieldChanged(Field::CellWidth); }
void Form1::textThHeight_Change() { gridFieldChanged(Field::CellHeight); }
void Form1::textTATE_Change() { gridFieldChanged(Field::Columns); }
void Form1::textYOKO_Change() { gridFieldChanged(Field::Rows); }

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
