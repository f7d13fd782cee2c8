#include "qt/AutoSaveFormatView.h"

#include "window/Form1.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>

AutoSaveFormatView::AutoSaveFormatView(Form1& form, QGroupBox* frame, QRadioButton* jpg, QRadioButton* bmp, QObject* parent)
    : QObject(parent), form_(form), frame_(frame), jpg_(jpg), bmp_(bmp) {
  connect(&form_.events, &WindowEvents::autoSaveFormatChanged, this, [this] { show(); });
  show();
}


void AutoSaveFormatView::show() {
  const PageFormat inForce = form_.autoSaveFormat();
  for (auto [radio, format] : {std::pair{jpg_, PageFormat::Jpeg}, std::pair{bmp_, PageFormat::Bmp}}) {
    const QSignalBlocker blocker(radio);
    radio->setChecked(inForce == format);
  }
  const bool beyond = inForce != PageFormat::Jpeg && inForce != PageFormat::Bmp;
  frame_->setTitle(beyond ? pageFormatName(inForce) : QString());
}
