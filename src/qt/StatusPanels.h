#pragma once

#include <QWidget>

#include <vector>

class QLabel;
class StatusBar;

// The status bar: sunken text panels numbered from 1; the first takes the width the others leave.
class StatusPanels : public QWidget {
 public:
  StatusPanels(StatusBar& model, const std::vector<int>& fixedPanelWidths, QWidget* parent);
  QString panelText(int panel) const;

 private:
  void refresh();
  StatusBar& model_;
  std::vector<QLabel*> panels_;
};
