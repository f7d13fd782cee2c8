#include "qt/AutoSaveFormatView.h"

#include "app/Form1.h"
#include "output/OutputTexts.h"

#include <QActionGroup>
#include <QGroupBox>
#include <QMenu>
#include <QRadioButton>
#include <QSignalBlocker>

AutoSaveFormatView::AutoSaveFormatView(Form1& form, QGroupBox* frame, QRadioButton* jpg, QRadioButton* bmp, QObject* parent)
    : QObject(parent), form_(form), frame_(frame), jpg_(jpg), bmp_(bmp), menu_(new QMenu(output_texts::autoSaveFormatMenu())),
      formats_(new QActionGroup(this)) {
  formats_->setExclusive(true);
  for (PageFormat format : kPageFormats) {
    QAction* action = menu_->addAction(pageFormatName(format));
    action->setCheckable(true);
    action->setData(int(format));
    formats_->addAction(action);
    connect(action, &QAction::triggered, this, [this, format] { form_.chooseAutoSaveFormat(format); });
  }
  form_.onAutoSaveFormatChanged = [this] { show(); };
  show();
}

AutoSaveFormatView::~AutoSaveFormatView() {
  form_.onAutoSaveFormatChanged = nullptr;
  delete menu_;
}

void AutoSaveFormatView::show() {
  const PageFormat inForce = form_.autoSaveFormat();
  for (QAction* action : formats_->actions()) action->setChecked(PageFormat(action->data().toInt()) == inForce);
  for (auto [radio, format] : {std::pair{jpg_, PageFormat::Jpeg}, std::pair{bmp_, PageFormat::Bmp}}) {
    const QSignalBlocker blocker(radio);
    radio->setChecked(inForce == format);
  }
  const bool beyond = inForce != PageFormat::Jpeg && inForce != PageFormat::Bmp;
  frame_->setTitle(beyond ? pageFormatName(inForce) : QString());
}
