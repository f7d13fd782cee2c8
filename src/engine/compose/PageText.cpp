#include "engine/compose/PageText.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

QRgb contrastingTextColour(QRgb background) { return qGray(background) >= 128 ? qRgb(0, 0, 0) : qRgb(255, 255, 255); }

void drawTextLine(QImage& page, const QRect& band, const QString& text, QRgb background, int pixelSize) {
  const QRect visible = band.intersected(page.rect());
  if (visible.isEmpty()) return;
  QPainter painter(&page);
  painter.fillRect(visible, QColor(background));
  if (text.isEmpty() || pixelSize <= 0) return;
  QFont font(QStringLiteral("Noto Sans CJK JP"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  painter.setFont(font);
  painter.setPen(QColor(contrastingTextColour(background)));
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setClipRect(visible);
  // A little air at either end, so a cut-short line does not touch the neighbouring cell.
  const int padding = std::max(1, pixelSize / 4);
  const QRect line = band.adjusted(padding, 0, -padding, 0);
  const QString shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, std::max(0, line.width()));
  painter.drawText(line, Qt::AlignCenter | Qt::TextSingleLine, shown);
}
