#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

// Lines of text on a page: captions, header and footer.

// Black on a light background, white on a dark one.
QRgb contrastingTextColour(QRgb background);

// Fills the band with the background and draws the text on one line, centred, in Noto Sans CJK JP
// at pixelSize (so Japanese and most other scripts render), in the colour that contrasts with the
// background. Text wider than the band is cut short with "…", never wrapped into what lies below.
void drawTextLine(QImage& page, const QRect& band, const QString& text, QRgb background, int pixelSize);
