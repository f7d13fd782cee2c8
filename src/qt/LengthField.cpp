/*
 * Pairs a real-number spin box with a unit combo for one length. The constructor fills the combo
 * from lengths::kUnits, starts in pixels and passes value edits on as changed(). When the unit
 * changes, the shown amount is converted at dpi_ and shown in the new unit. showUnit() sets the
 * box's decimals, range and step for a unit and records it in shown_, the unit the number is
 * actually in.
 */
#include "qt/LengthField.h"

#include "qt/NumberSpinBox.h"

#include <QComboBox>
#include <QHBoxLayout>

namespace {

// How finely each unit is typed: whole pixels, tenths of a millimetre or point, hundredths of an inch.
int decimalsOf(LengthUnit unit) {
  switch (unit) {
    case LengthUnit::Pixels: return 0;
    case LengthUnit::Inches: return 2;
    default: return 1;
  }
}

}  // namespace

LengthField::LengthField(const QString& name, int minimum, int maximum, QWidget* parent)
    : QWidget(parent), number_(new RealSpinBox(this)), unit_(new QComboBox(this)), minimum_(minimum), maximum_(maximum) {
  number_->setObjectName(name);
  unit_->setObjectName(name + QStringLiteral("Unit"));
  for (LengthUnit unit : lengths::kUnits) unit_->addItem(lengths::unitName(unit), int(unit));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(number_, 1);
  layout->addWidget(unit_);
  setFocusProxy(number_);
  showUnit(LengthUnit::Pixels);
  connect(number_, &QDoubleSpinBox::valueChanged, this, &LengthField::changed);
  connect(unit_, &QComboBox::currentIndexChanged, this, [this] {
    const LengthUnit chosen = unit();
    // Converts from shown_, the unit the number was in, because the combo already reports the new
    // unit.
    const Length shown = lengths::converted({number_->value(), shown_}, chosen, dpi_);
    showUnit(chosen);
    number_->setValue(shown.amount);
    emit changed();
  });
}

void LengthField::showUnit(LengthUnit unit) {
  // Quiet because changing the decimals or range can round or clamp the value, and that must not
  // emit changed().
  const QSignalBlocker quiet(number_);
  shown_ = unit;
  number_->setDecimals(decimalsOf(unit));
  // A real length's pixels are checked once the resolution is known: only its sign is here.
  number_->setRange(unit == LengthUnit::Pixels ? minimum_ : 0, maximum_);
  number_->setSingleStep(unit == LengthUnit::Inches ? 0.05 : 1);
}

LengthUnit LengthField::unit() const { return LengthUnit(unit_->currentData().toInt()); }

void LengthField::setLength(const Length& length) {
  {
    // Blocked so that the combo's own handler does not convert the old number into the new unit;
    // this method sets the unit and the number itself.
    const QSignalBlocker quiet(unit_);
    unit_->setCurrentIndex(unit_->findData(int(length.unit)));
  }
  showUnit(length.unit);
  number_->setValue(length.amount);
}

Length LengthField::length() const { return {number_->value(), unit()}; }

QWidget* LengthField::numberField() const { return number_; }
