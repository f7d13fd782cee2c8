#include "qt/PreviewView.h"

#include "controls/PreviewBox.h"
#include "qt/Twips.h"

#include <QPainter>

#include <algorithm>

PreviewView::PreviewView(PreviewBox& model, QWidget* parent) : QWidget(parent), model_(model) {
  model.setObserver([this] { refresh(); });
  refresh();
}

void PreviewView::refresh() {
  setGeometry(twipsToPixels(model_.left()), twipsToPixels(model_.top()), twipsToPixels(model_.width()),
              twipsToPixels(model_.height()));
  update();
}

void PreviewView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, model_.photograph());
  painter.setPen(QPen(QColor::fromRgb(model_.foreground()), 0));
  // The last line of each family lies on the far edge; keep it on the last pixel so it shows.
  const auto toX = [this](double twips) { return std::min(twipsToPixels(twips), width() - 1); };
  const auto toY = [this](double twips) { return std::min(twipsToPixels(twips), height() - 1); };
  for (const QLineF& line : model_.lines())
    painter.drawLine(toX(line.x1()), toY(line.y1()), toX(line.x2()), toY(line.y2()));
}
