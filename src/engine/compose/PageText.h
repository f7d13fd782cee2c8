#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <utility>

// Lines of text on a page: captions, header and footer.

// Black on a light background, white on a dark one.
QRgb contrastingTextColour(QRgb background);

// How the text of a band is drawn.
struct TextStyle {
  explicit TextStyle(int size, int wraps = 1, QString fontFamily = {}, QColor ink = {})
      : pixelSize(size), lines(wraps), family(std::move(fontFamily)), colour(ink) {}
  int pixelSize;
  int lines;           // the most lines the text wraps onto
  QString family;      // empty: Noto Sans CJK JP, so Japanese and most other scripts render
  QColor colour;       // invalid: the colour that contrasts with the background
};

// The family text is drawn in when none is chosen.
QString defaultTextFamily();

// Fills the band with the background and draws the text centred, wrapped between words onto at
// most style.lines lines. What does not fit loses its middle to "…", so a file name keeps its
// extension ("DSC_0…1234.jpg"); nothing is drawn beyond the band.
void drawTextLines(QImage& page, const QRect& band, const QString& text, QRgb background, const TextStyle& style);

// The text laid out as drawTextLines draws it in a band of this width.
QStringList wrappedLines(const QString& text, const QFont& font, int width, int lines);
