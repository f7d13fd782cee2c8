#pragma once

#include <QObject>

class Form1;
class QGroupBox;
class QRadioButton;

// Which format full pages are saved in, on screen: the JPG and BMP option buttons as designed,
// and for a format beyond them both unchecked and its name as the title of their frame (the
// frame has no title of its own, so no control moves).
class AutoSaveFormatView : public QObject {
 public:
  AutoSaveFormatView(Form1& form, QGroupBox* frame, QRadioButton* jpg, QRadioButton* bmp, QObject* parent);

 private:
  void show();

  Form1& form_;
  QGroupBox* frame_;
  QRadioButton* jpg_;
  QRadioButton* bmp_;
};
