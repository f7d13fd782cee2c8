#include "support/CachedTestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

// A key never used before, so that what this test makes was not left by an earlier run.
QByteArray freshKey(const char* what) { return QUuid::createUuid().toByteArray() + what; }

QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// A file is made once for its key and read back by every later asker; another key makes its own.
TEST(CachedTestFiles, MakesEachKeysFileOnceAndHandsItBackAfter) {
  const QByteArray key = freshKey("content");
  int made = 0;
  const auto make = [&made](const QString& path) -> QString {
    ++made;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return QStringLiteral("could not write");
    file.write("made " + QByteArray::number(made));
    return {};
  };
  QString why;
  const QString first = cachedTestFile(key, QStringLiteral("txt"), make, &why);
  ASSERT_FALSE(first.isEmpty()) << why.toStdString();
  EXPECT_TRUE(first.endsWith(QStringLiteral(".txt"))) << "tools such as exiftool go by the suffix";
  EXPECT_EQ(cachedTestFile(key, QStringLiteral("txt"), make, &why), first);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(contentOf(first), QByteArray("made 1"));

  const QString other = cachedTestFile(freshKey("other"), QStringLiteral("txt"), make, &why);
  EXPECT_NE(other, first);
  EXPECT_EQ(contentOf(other), QByteArray("made 2"));
}

// What a maker that fails leaves half written is never handed out, now or to a later asker, who
// makes the file again.
TEST(CachedTestFiles, AFailedMakingLeavesNothingBehind) {
  const QByteArray key = freshKey("failing");
  QString why;
  const QString failed = cachedTestFile(
      key, QStringLiteral("jpg"),
      [](const QString& path) -> QString {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write("half");
        return QStringLiteral("the tool broke off");
      },
      &why);
  EXPECT_TRUE(failed.isEmpty());
  EXPECT_EQ(why, QStringLiteral("the tool broke off"));

  QString where;
  const QString made = cachedTestFile(
      key, QStringLiteral("jpg"),
      [&where](const QString& path) -> QString {
        where = path;
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("whole") == 5 ? QString() : QStringLiteral("could not write");
      },
      &why);
  ASSERT_FALSE(made.isEmpty()) << why.toStdString();
  EXPECT_EQ(contentOf(made), QByteArray("whole"));
  EXPECT_NE(where, made) << "made under a name of its own and renamed into place";
  EXPECT_FALSE(QFileInfo::exists(where));
  const QStringList left = QFileInfo(made).dir().entryList({QFileInfo(made).completeBaseName() + QStringLiteral("*")},
                                                           QDir::Files);
  EXPECT_EQ(left, QStringList{QFileInfo(made).fileName()}) << "no part file left behind";
}
