/*
 * Keeps the JPG and BMP option buttons and a bold caption in step with the format full pages are
 * auto-saved in. The constructor places the caption in the band above the first button and fits
 * its font to that band. It then calls show() at once and on every autoSaveFormatChanged from the
 * form. show() reads the format in force and sets the buttons and the caption from it.
 */
#include "qt/AutoSaveFormatView.h"

#include "window/Form1.h"
#include "window/OutputTexts.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// The band above the first button, inside the frame's line.
QRect bandAbove(const QGroupBox& frame, const QRadioButton& first) {
  // Insets 2 pixels at left and right and 1 at the top, so the caption stays inside the frame's
  // drawn line.
  const QRect inside = frame.rect().adjusted(2, 1, -2, 0);
  return QRect(inside.topLeft(), QPoint(inside.right(), first.geometry().top() - 1));
}

// The frame's font (sized in pixels, as the design's is) in bold, at the largest size whose
// lines fit the band.
QFont boldFitting(QFont font, int height) {
  font.setBold(true);
  while (QFontMetrics(font).height() > height && font.pixelSize() > 8) font.setPixelSize(font.pixelSize() - 1);
  return font;
}

}  // namespace

AutoSaveFormatView::AutoSaveFormatView(Form1& form, QGroupBox* frame, QRadioButton* jpg, QRadioButton* bmp, QObject* parent)
    : QObject(parent), form_(form), jpg_(jpg), bmp_(bmp), caption_(new QLabel(frame)) {
  caption_->setObjectName(QStringLiteral("formatInForce"));
  caption_->setGeometry(bandAbove(*frame, *jpg));
  caption_->setFont(boldFitting(frame->font(), caption_->height()));
  caption_->setAlignment(Qt::AlignCenter);
  connect(&form_.events, &WindowEvents::autoSaveFormatChanged, this, [this] { show(); });
  show();
}

void AutoSaveFormatView::show() {
  const PageFormat inForce = form_.autoSaveFormat();
  for (auto [radio, format] : {std::pair{jpg_, PageFormat::Jpeg}, std::pair{bmp_, PageFormat::Bmp}}) {
    // Blocked so that setting the check is not reported as though the user had clicked the button.
    const QSignalBlocker blocker(radio);
    radio->setChecked(inForce == format);
  }
  // Any format other than JPG or BMP unchecks both buttons and puts its name, with a tooltip, in
  // the caption; JPG or BMP hides the caption.
  const bool beyond = inForce != PageFormat::Jpeg && inForce != PageFormat::Bmp;
  caption_->setText(beyond ? pageFormatName(inForce) : QString());
  caption_->setToolTip(beyond ? output_texts::formatInForce(pageFormatName(inForce)) : QString());
  caption_->setVisible(beyond);
}
