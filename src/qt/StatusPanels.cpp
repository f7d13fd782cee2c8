/*
 * Shows a status-bar model as a row of sunken labels, one per panel, and rewrites their texts and
 * tooltips whenever the model reports a change.
 */
#include "qt/StatusPanels.h"

#include "controls/Controls.h"

#include <QHBoxLayout>
#include <QLabel>

StatusPanels::StatusPanels(StatusBar& model, const std::vector<int>& fixedPanelWidths, QWidget* parent)
    : QWidget(parent), model_(model) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  for (int i = 0; i < model.panelCount(); ++i) {
    auto* label = new QLabel(this);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    if (i > 0)
      label->setFixedWidth(fixedPanelWidths.at(std::size_t(i - 1)));
    else
      label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);  // long paths must not widen it
    layout->addWidget(label, i == 0 ? 1 : 0);
    panels_.push_back(label);
  }
  model.setObserver([this] { refresh(); });
  refresh();
}

// Panels are numbered from 1, so panel 1 is index 0.
QString StatusPanels::panelText(int panel) const { return panels_.at(std::size_t(panel - 1))->text(); }

void StatusPanels::refresh() {
  for (int i = 0; i < model_.panelCount(); ++i) {
    panels_[std::size_t(i)]->setText(model_.panelText(i + 1));
    panels_[std::size_t(i)]->setToolTip(model_.panelToolTip(i + 1));
  }
}
