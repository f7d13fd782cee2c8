#include "qt/ApplicationSetup.h"

#include "engine/run/PageState.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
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

// The desktop knows the program by its application id, which has changed; the settings and the
// page kept between runs are found by the program's name and must stay where earlier versions
// left them.
TEST(ApplicationSetup, KeepsTheSettingsWhereEarlierVersionsKeptThem) {
  setUpApplication(*qApp);
  EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("io.github.pixquilt.Pixquilt"));
  const QDir config(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")));
  ASSERT_FALSE(config.path().isEmpty());
  const QString ini = config.filePath(QStringLiteral("Pixquilt/Pixquilt.ini"));
  QFile::remove(ini);
  QtSettingsStore store;
  store.write(QString::fromLatin1(kSettingsApp), QString::fromLatin1(kSettingsSection), QStringLiteral("Probe"), QStringLiteral("1"));
  store.finish();
  EXPECT_TRUE(QFileInfo::exists(ini)) << ini.toStdString();
  EXPECT_EQ(pageStatePath(), config.filePath(QStringLiteral("Pixquilt/page-in-progress.json")));
}
