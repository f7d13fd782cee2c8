#pragma once

#include <QDoubleSpinBox>
#include <QSpinBox>

// Spin boxes that take a number typed with a Japanese input method on ("４８０", "－５", "２．５")
// as the same number in ASCII, where Qt's alone refuse each such key: the text is turned to ASCII
// as it arrives, typed or committed by the input method, before the spin box reads it.
class NumberSpinBox : public QSpinBox {
 public:
  using QSpinBox::QSpinBox;

 protected:
  QValidator::State validate(QString& input, int& pos) const override;
};

class RealSpinBox : public QDoubleSpinBox {
 public:
  using QDoubleSpinBox::QDoubleSpinBox;

 protected:
  QValidator::State validate(QString& input, int& pos) const override;
};
