#pragma once

#include "engine/feeds/DropOptions.h"

#include <QGroupBox>

class QCheckBox;
class QComboBox;

// The page-design dialog's part for the files of a drop: their order (reversible), whether
// folders are read with their sub-folders, and whether each saved page gets its record.
class DropOptionsGroup : public QGroupBox {
 public:
  DropOptionsGroup(const DropOptions& options, QWidget* parent);
  DropOptions options() const;

 private:
  QComboBox* order_ = nullptr;
  QCheckBox* reverse_ = nullptr;
  QCheckBox* recursive_ = nullptr;
  QCheckBox* pageIndex_ = nullptr;
};
