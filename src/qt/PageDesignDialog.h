#pragma once

#include "engine/options/OptionSchema.h"
#include "window/PageDesignEntry.h"

#include <QDialog>
#include <QList>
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
class QFormLayout;
class QSpinBox;
class LengthField;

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

 protected:
  // Draws the preview again at the size the dialog gives it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildArrangement();
  QWidget* buildTexts();
  QWidget* buildPaper();
  // The options of the schema that have a field of their own, each made from its row.
  // The fields of the option schema's rows that are in this group of the dialog.
  void addSchemaFields(QFormLayout* form, QWidget* group, OptionRow::DialogGroup which);
  void showEntry(const PageDesignEntry& entry);
  void showSchemaFields(const PageDesign& design);
  // The design the fields stand for, the schema's fields included; or why they cannot be taken.
  PageDesignReading reading() const;
  void watchForChanges();
  void chooseColour();
  void showColourSwatch();
  void updatePreview();
  // Every field of a length, the schema's included.
  QList<LengthField*> lengthFields() const;
  void focusFieldAtFault();

  Form1& form_;
  LengthField* gap_ = nullptr;
  LengthField* margin_ = nullptr;
  QLineEdit* background_ = nullptr;
  QPushButton* colourButton_ = nullptr;
  QRadioButton* fit_ = nullptr;
  QRadioButton* fill_ = nullptr;
  QLineEdit* caption_ = nullptr;
  LengthField* captionSize_ = nullptr;
  QLineEdit* header_ = nullptr;
  QLineEdit* footer_ = nullptr;
  QComboBox* paper_ = nullptr;
  QCheckBox* landscape_ = nullptr;
  QSpinBox* dpi_ = nullptr;
  QList<std::pair<const OptionRow*, QWidget*>> schemaFields_;
  QLabel* previewLabel_ = nullptr;
  QLabel* error_ = nullptr;
  QPushButton* okButton_ = nullptr;
  DropOptionsGroup* dropOptions_ = nullptr;
  const QImage photo_;
  QImage preview_;
  // Many changes in a row (typing) draw the preview once.
  QTimer previewTimer_;
};
