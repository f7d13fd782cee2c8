#pragma once

#include "engine/page/Length.h"

#include <QWidget>

class QComboBox;
class RealSpinBox;

// A length of the page design: its number, and beside it the unit it is in (px, mm, in, pt).
// Choosing another unit shows the same length in it when the resolution is known, else keeps
// the number. The number field carries the field's name, the unit the name with "Unit" after it.
class LengthField : public QWidget {
  Q_OBJECT

 public:
  // Pixels from minimum to maximum; a real unit any amount the resolution may turn into them.
  LengthField(const QString& name, int minimum, int maximum, QWidget* parent);

  void setLength(const Length& length);
  Length length() const;
  // The dots per inch a change of unit converts at; 0 when none is known.
  void setResolution(int dpi) { dpi_ = dpi; }
  // Where a label's access key takes the focus.
  QWidget* numberField() const;

 signals:
  void changed();

 private:
  void showUnit(LengthUnit unit);
  LengthUnit unit() const;

  RealSpinBox* number_;
  QComboBox* unit_;
  LengthUnit shown_ = LengthUnit::Pixels;  // the unit the number is in
  int minimum_, maximum_;
  int dpi_ = 0;
};
