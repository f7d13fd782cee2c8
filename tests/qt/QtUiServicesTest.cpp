/*
 * Checks that each kind of message QtUiServices shows opens a modal box carrying its kind's icon
 * and the given text.
 */
#include "qt/QtUiServices.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct MessageKind {
  const char* name;
  // The method under test, called through a member pointer so one test body covers both kinds.
  void (QtUiServices::*show)(const QString&, const QString&);
  QMessageBox::Icon icon;
};

class MessageBoxes : public ::testing::TestWithParam<MessageKind> {};

// A warning looks like one; a notice that nothing went wrong does not.
TEST_P(MessageBoxes, CarryTheIconOfTheirKind) {
  QtUiServices ui;
  QMessageBox::Icon shown = QMessageBox::NoIcon;
  QString text;
  // The show call blocks while the box is open, so this zero-delay timer runs inside the box's own
  // event loop; accepting the box there lets the call return.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shown = box->icon();
    text = box->text();
    box->accept();
  });
  (ui.*GetParam().show)(QStringLiteral("本文"), QStringLiteral("Pixquilt"));
  EXPECT_EQ(shown, GetParam().icon);
  EXPECT_EQ(text, "本文");
}

INSTANTIATE_TEST_SUITE_P(Kinds, MessageBoxes,
                         ::testing::Values(MessageKind{"Warning", &QtUiServices::showMessage, QMessageBox::Warning},
                                           MessageKind{"Notice", &QtUiServices::showNotice, QMessageBox::Information}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
