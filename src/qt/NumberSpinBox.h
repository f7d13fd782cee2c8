#pragma once

#include <QSpinBox>

// A spin box that takes a number typed with a Japanese input method on ("４８０", "－５") as the
// same number in ASCII, where QSpinBox alone refuses each such key: the text is turned to ASCII
// as it arrives, typed or committed by the input method, before the spin box reads it.
class NumberSpinBox : public QSpinBox {
 public:
  using QSpinBox::QSpinBox;

 protected:
  QValidator::State validate(QString& input, int& pos) const override;
};
