/*
 * Tests for the About dialog. A fixture builds it over an in-memory registry and fake services,
 * which record the URLs opened and the messages shown instead of acting on them. The tests check
 * its loaded texts, its fixed design geometry, a label that opens the home page, and a
 * system-information button that only reports it is unavailable. They also check that Enter and
 * Escape close it, and that showAboutDialog makes a fresh modal dialog each time and deletes it on
 * closing.
 */
#include "about/MemoryRegistry.h"
#include "about/FakeAboutServices.h"
#include "qt/AboutDialog.h"

#include "PixquiltVersion.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Members are built in declaration order, so registry and services exist before the dialog that
// takes them is constructed.
class AboutDialogTest : public ::testing::Test {
 protected:
  // Tests dereference these lookups directly, so each name must match a child's object name
  // exactly.
  QLabel* label(const char* name) const { return dialog.findChild<QLabel*>(QString::fromLatin1(name)); }
  QPushButton* button(const char* name) const { return dialog.findChild<QPushButton*>(QString::fromLatin1(name)); }

  void pressKey(Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // The key goes to the widget with focus, as a real key press would, falling back to the dialog
    // when nothing has focus.
    QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog, &press);
  }

  MemoryRegistry registry;
  FakeAboutServices services;
  AboutDialog dialog{nullptr, registry, services};
};

TEST_F(AboutDialogTest, ShowsTheLoadedTexts) {
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Pixquiltのﾊﾞｰｼﾞｮﾝ情報"));
  EXPECT_EQ(label("lblTitle")->text(), QStringLiteral("Pixquilt"));
  EXPECT_EQ(label("lblVersion")->text(), QStringLiteral("Version %1.%2.%3")
                                             .arg(PIXQUILT_VERSION_MAJOR)
                                             .arg(PIXQUILT_VERSION_MINOR)
                                             .arg(PIXQUILT_VERSION_PATCH));
  EXPECT_EQ(label("Label1")->text(), QStringLiteral("複数の画像を1枚にまとめる"));
  EXPECT_EQ(label("lblDisclaimer")->text(), QStringLiteral("本ﾌﾟﾛｸﾞﾗﾑはﾌﾘｰｿﾌﾄです｡"));
  EXPECT_EQ(label("Label2")->text(), QStringLiteral(PIXQUILT_HOMEPAGE));
  EXPECT_FALSE(label("lblDescription")->text().isEmpty());
  EXPECT_EQ(button("cmdSysInfo")->text(), QStringLiteral("ｼｽﾃﾑ情報(&S)..."));
  EXPECT_EQ(button("cmdSysInfo")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_S));
  EXPECT_FALSE(dialog.windowIcon().isNull());
  EXPECT_FALSE(label("picIcon")->pixmap().isNull());
}

TEST_F(AboutDialogTest, SitsAtItsDesignSizeAndPositions) {
  EXPECT_EQ(dialog.size(), QSize(382, 237));
  // Equal minimum and maximum sizes keep the dialog at its design size.
  EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
  EXPECT_EQ(button("cmdOK")->geometry(), QRect(283, 175, 92, 23));
  EXPECT_EQ(button("cmdSysInfo")->geometry(), QRect(284, 205, 92, 23));
  EXPECT_EQ(label("Label2")->geometry(), QRect(70, 140, 291, 21));
  EXPECT_EQ(label("lblDisclaimer")->geometry(), QRect(17, 175, 258, 55));
}

TEST_F(AboutDialogTest, TheLinkLooksLikeOneAndOpensTheHomePage) {
  QLabel* link = label("Label2");
  EXPECT_TRUE(link->font().underline());
  EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));

  // The point (5, 5) lies inside the label's 291 by 21 rectangle.
  const QPointF inside(5, 5);
  QMouseEvent press(QEvent::MouseButtonPress, inside, link->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, inside, link->mapToGlobal(inside), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  // A press followed by a release over the label makes one click, so exactly one URL is expected.
  QApplication::sendEvent(link, &press);
  QApplication::sendEvent(link, &release);

  EXPECT_EQ(services.openedUrls, QStringList{QStringLiteral(PIXQUILT_HOMEPAGE)});
}

TEST_F(AboutDialogTest, UnavailableSystemInformationLeavesTheDialogOpen) {
  dialog.show();
  // The fake services record the message instead of showing a box, so the click returns at once.
  button("cmdSysInfo")->click();

  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, QStringLiteral("現時点ではｼｽﾃﾑ情報を使用できません"));
  EXPECT_TRUE(dialog.isVisible());
}

TEST_F(AboutDialogTest, EnterAndEscapeBothClose) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    // The dialog is shown again on each pass because the previous key has hidden it.
    dialog.show();
    dialog.activateWindow();
    // With OK focused, Return must close the dialog rather than press cmdSysInfo, which the empty
    // message list confirms.
    button("cmdOK")->setFocus();
    pressKey(key);
    EXPECT_FALSE(dialog.isVisible()) << "key " << key;
  }
  EXPECT_TRUE(services.messages.empty()) << "a key pressed the system information button";
}

// Each opening makes a new dialog that loads afresh and is discarded when closed.
TEST(AboutDialogLifecycle, EveryOpeningIsFreshAndDiscardedOnClose) {
  QWidget owner;
  std::vector<QPointer<QDialog>> opened;
  std::vector<QString> titles;
  for (int opening = 0; opening < 2; ++opening) {
    // showAboutDialog blocks in its modal loop, and this zero-delay timer fires inside that loop
    // while the dialog is open; the ASSERT only leaves the lambda.
    QTimer::singleShot(0, [&] {
      auto* dialog = owner.findChild<AboutDialog*>();
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(QApplication::activeModalWidget(), dialog);
      opened.emplace_back(dialog);
      QLabel* title = dialog->findChild<QLabel*>(QStringLiteral("lblTitle"));
      titles.push_back(dialog->windowTitle() + '|' + title->text());
      // The changed title must not reach the second opening, whose recorded title is checked
      // below.
      title->setText(QStringLiteral("changed"));
      dialog->reject();
    });
    showAboutDialog(&owner);
  }

  ASSERT_EQ(opened.size(), 2u);
  // A QPointer turns null once its dialog is deleted.
  for (const auto& dialog : opened) EXPECT_TRUE(dialog.isNull()) << "the dialog outlived its closing";
  for (const auto& title : titles) EXPECT_EQ(title, QStringLiteral("Pixquiltのﾊﾞｰｼﾞｮﾝ情報|Pixquilt"));
  EXPECT_TRUE(owner.findChildren<QDialog*>().isEmpty());
}

}  // namespace
