/*
 * Builds the group box from a DropOptions value and reads a DropOptions value back from it. It
 * holds a combo of the four orders and three check boxes, each with an object name. options()
 * depends on the combo's items staying in kOrders order.
 */
#include "qt/DropOptionsGroup.h"

#include "window/LiveFolderTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>

namespace {

// The combo's item order: item i stands for kOrders[i], in both the constructor and options().
constexpr DropOptions::Order kOrders[] = {DropOptions::Order::Given, DropOptions::Order::Name,
                                          DropOptions::Order::DateTaken, DropOptions::Order::Modified};

QCheckBox* checkBox(const QString& caption, const char* name, bool checked, QWidget* parent) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setChecked(checked);
  return box;
}

}  // namespace

DropOptionsGroup::DropOptionsGroup(const DropOptions& options, QWidget* parent)
    : QGroupBox(live_texts::dropGroup(), parent) {
  auto* form = new QFormLayout(this);
  order_ = new QComboBox(this);
  order_->setObjectName(QStringLiteral("order"));
  for (const DropOptions::Order order : kOrders) {
    order_->addItem(live_texts::orderName(int(order)));
    // Selects the item that matches the given order; if none matches, the combo keeps the first
    // item it selected on the first add.
    if (order == options.order) order_->setCurrentIndex(order_->count() - 1);
  }
  form->addRow(live_texts::order(), order_);
  reverse_ = checkBox(live_texts::reverse(), "reverse", options.reverse, this);
  recursive_ = checkBox(live_texts::recursive(), "recursive", options.recursive, this);
  pageIndex_ = checkBox(live_texts::pageIndex(), "pageIndex", options.pageIndex, this);
  form->addRow(QString(), reverse_);
  form->addRow(QString(), recursive_);
  form->addRow(QString(), pageIndex_);
}

DropOptions DropOptionsGroup::options() const {
  DropOptions options;
  // currentIndex() is -1 when nothing is selected; clamping it to 0 falls back to the first order
  // rather than reading before the array.
  options.order = kOrders[std::max(0, order_->currentIndex())];
  options.reverse = reverse_->isChecked();
  options.recursive = recursive_->isChecked();
  options.pageIndex = pageIndex_->isChecked();
  return options;
}
