#pragma once

#include "window/PageDesignEntry.h"

#include <QDialog>
#include <QImage>
#include <QTimer>

class DropOptionsGroup;
class Form1;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// ページの詳細設定: the page-design options with a preview of one page filled with the sample
// photograph. OK takes the fields into the form; Cancel and Escape leave it as it was.
class PageDesignDialog : public QDialog {
 public:
  PageDesignDialog(Form1& form, QWidget* parent);

  // The fields as they stand.
  PageDesignEntry entry() const;
  // The preview as last drawn, at the page's proportions.
  QImage previewImage() const { return preview_; }

  void accept() override;

 private:
  QWidget* buildArrangement();
  QWidget* buildTexts();
  QWidget* buildPaper();
  void showEntry(const PageDesignEntry& entry);
  void watchForChanges();
  void chooseColour();
  void showColourSwatch();
  void updatePreview();

  Form1& form_;
  QSpinBox* gap_ = nullptr;
  QSpinBox* margin_ = nullptr;
  QLineEdit* background_ = nullptr;
  QPushButton* colourButton_ = nullptr;
  QRadioButton* fit_ = nullptr;
  QRadioButton* fill_ = nullptr;
  QLineEdit* caption_ = nullptr;
  QSpinBox* captionSize_ = nullptr;
  QLineEdit* header_ = nullptr;
  QLineEdit* footer_ = nullptr;
  QComboBox* paper_ = nullptr;
  QCheckBox* landscape_ = nullptr;
  QSpinBox* dpi_ = nullptr;
  QLabel* previewLabel_ = nullptr;
  QLabel* error_ = nullptr;
  DropOptionsGroup* dropOptions_ = nullptr;
  const QImage photo_;
  QImage preview_;
  // Many changes in a row (typing) draw the preview once.
  QTimer previewTimer_;
};
