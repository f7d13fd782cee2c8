#include "engine/compose/PageText.h"

#include "engine/page/PageGeometry.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>

QRgb contrastingTextColour(QRgb background) { return qGray(background) >= 128 ? qRgb(0, 0, 0) : qRgb(255, 255, 255); }

QString defaultTextFamily() { return QStringLiteral("Noto Sans CJK JP"); }

namespace {

QFont textFont(const TextStyle& style) {
  QFont font(style.family.isEmpty() ? defaultTextFamily() : style.family);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(style.pixelSize);
  return font;
}

// The longest start of the text that fits, broken where a line may break (between words, or
// between any two characters of Japanese), never inside a camera's "f/2.8" or "1/250"; at least
// one character, so every line makes progress.
qsizetype fittingStart(const QString& text, const QFontMetrics& metrics, int width) {
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  qsizetype best = 0;
  for (qsizetype at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary()) {
    if (at < text.size() && text[at - 1] == u'/' && text[at].isDigit()) continue;
    if (metrics.horizontalAdvance(text.left(at).trimmed()) > width) break;
    best = at;
  }
  if (best > 0) return best;
  // A word longer than the line: as many characters as fit.
  qsizetype fits = 1;
  while (fits < text.size() && metrics.horizontalAdvance(text.left(fits + 1)) <= width) ++fits;
  return fits;
}

}  // namespace

QStringList wrappedLines(const QString& text, const QFont& font, int width, int lines) {
  const QFontMetrics metrics(font);
  QStringList out;
  QString rest = text;
  while (!rest.isEmpty() && out.size() + 1 < lines && metrics.horizontalAdvance(rest) > width) {
    const qsizetype taken = fittingStart(rest, metrics, width);
    out << rest.left(taken).trimmed();
    rest = rest.mid(taken).trimmed();
  }
  if (!rest.isEmpty() || out.isEmpty()) out << metrics.elidedText(rest, Qt::ElideMiddle, std::max(0, width));
  return out;
}

void drawTextLines(QImage& page, const QRect& band, const QString& text, QRgb background, const TextStyle& style) {
  const QRect visible = band.intersected(page.rect());
  if (visible.isEmpty()) return;
  QPainter painter(&page);
  painter.fillRect(visible, QColor(background));
  if (text.isEmpty() || style.pixelSize <= 0) return;
  const QFont font = textFont(style);
  painter.setFont(font);
  painter.setPen(style.colour.isValid() ? style.colour : QColor(contrastingTextColour(background)));
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setClipRect(visible);
  // A little air at either end, so a cut-short line does not touch the neighbouring cell.
  const int padding = std::max(1, style.pixelSize / 4);
  const QRect room = band.adjusted(padding, 0, -padding, 0);
  const QStringList lines = wrappedLines(text, font, room.width(), std::max(1, style.lines));
  // The lines sit together in the middle of the band; one line fills its one-line band as before.
  const int pitch = page_geometry::textLinePitch(style.pixelSize);
  const int first = page_geometry::textBandHeight(style.pixelSize);
  const int block = first + (int(lines.size()) - 1) * pitch;
  QRect line(room.left(), room.top() + (room.height() - block) / 2, room.width(), first);
  for (const QString& shown : lines) {
    painter.drawText(line, Qt::AlignCenter | Qt::TextSingleLine, shown);
    line.translate(0, pitch);
  }
}
