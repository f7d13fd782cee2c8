#pragma once

#include <QObject>

class Form1;
class QActionGroup;
class QGroupBox;
class QMenu;
class QRadioButton;

// Which format full pages are saved in, on screen: the JPG and BMP option buttons as designed,
// and for a format beyond them both unchecked and its name as the title of their frame (the
// frame has no title of its own, so no control moves). The menu 自動保存の形式 chooses any of
// them, its items kept in step with the option buttons.
class AutoSaveFormatView : public QObject {
 public:
  AutoSaveFormatView(Form1& form, QGroupBox* frame, QRadioButton* jpg, QRadioButton* bmp, QObject* parent);
  ~AutoSaveFormatView() override;

  // The submenu for the settings menu; owned by this view.
  QMenu* menu() const { return menu_; }

 private:
  void show();

  Form1& form_;
  QGroupBox* frame_;
  QRadioButton* jpg_;
  QRadioButton* bmp_;
  QMenu* menu_;
  QActionGroup* formats_;
};
