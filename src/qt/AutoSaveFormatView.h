#pragma once

#include <QObject>

class Form1;
class QGroupBox;
class QLabel;
class QRadioButton;

// Which format full pages are saved in, on screen: the JPG and BMP option buttons as designed,
// and for a format beyond them both unchecked and its name in bold in the free band between the
// frame's top line and the first button (no control moves, and nothing crosses the frame).
class AutoSaveFormatView : public QObject {
 public:
  AutoSaveFormatView(Form1& form, QGroupBox* frame, QRadioButton* jpg, QRadioButton* bmp, QObject* parent);

 private:
  void show();

  Form1& form_;
  QRadioButton* jpg_;
  QRadioButton* bmp_;
  QLabel* caption_;
};
