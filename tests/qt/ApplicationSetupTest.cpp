#include "qt/ApplicationSetup.h"

#include <QApplication>
#include <QFontInfo>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(ApplicationSetup, JapaneseButtonsAndAFontWithHalfWidthKatakana) {
  setUpApplication(*qApp);
  QMessageBox box(QMessageBox::Question, QStringLiteral("画像の保存"), QStringLiteral("?"),
                  QMessageBox::Yes | QMessageBox::No);
  EXPECT_TRUE(box.button(QMessageBox::Yes)->text().contains(QStringLiteral("はい"))) << box.button(QMessageBox::Yes)->text().toStdString();
  EXPECT_TRUE(box.button(QMessageBox::No)->text().contains(QStringLiteral("いいえ")));
  const QFontInfo font(QApplication::font());
  EXPECT_TRUE(font.family().startsWith(QStringLiteral("Noto Sans CJK JP"))) << font.family().toStdString();
  EXPECT_TRUE(QFontMetrics(QApplication::font()).inFont(QChar(0xFF8A)));  // ﾊ
}
