#pragma once

#include <QWidget>

class PreviewBox;

// The layout preview: the sample photograph at its natural size from the top-left, clipped, with
// the grid lines over it. Placed and sized from the model, which measures in twips.
class PreviewView : public QWidget {
 public:
  PreviewView(PreviewBox& model, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void refresh();
  PreviewBox& model_;
};
