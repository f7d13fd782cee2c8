#include "qt/QtAboutServices.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// A program in a folder whose name holds a space; it writes its arguments to a file.
class StartProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkdir("system tools"));
    program = root.filePath("system tools/info");
    output = root.filePath("arguments.txt");
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho \"$*\" > '%1.part' && mv '%1.part' '%1'\n").arg(output).toLocal8Bit());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  // What the program was started with, once it has run; nothing after five seconds.
  std::optional<QString> argumentsSeen() const {
    const QDeadlineTimer deadline(5000);
    while (!QFile::exists(output)) {
      if (deadline.hasExpired()) return std::nullopt;
      QThread::msleep(10);
    }
    QFile file(output);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return QString::fromLocal8Bit(file.readAll()).trimmed();
  }

  QTemporaryDir root;
  QString program, output;
  QtAboutServices services;
};

TEST_F(StartProgramTest, StartsABarePathWithSpaces) {
  ASSERT_TRUE(services.startProgram(program));
  EXPECT_EQ(argumentsSeen(), QString());
}

TEST_F(StartProgramTest, StartsACommandLineWithItsProgramQuoted) {
  ASSERT_TRUE(services.startProgram('"' + program + "\" info-overview"));
  EXPECT_EQ(argumentsSeen(), QStringLiteral("info-overview"));
}

TEST_F(StartProgramTest, ReportsWhatCannotStart) {
  EXPECT_FALSE(services.startProgram(QString()));
  EXPECT_FALSE(services.startProgram(root.filePath("missing")));
  EXPECT_FALSE(services.startProgram(root.filePath("system tools")));
}

// The command line a registry lookup gives, quoted, read as a path relative to the current
// folder: a file planted there under that name must not start.
TEST_F(StartProgramTest, NeverStartsAFilePlantedInTheCurrentFolder) {
  const QString commandLine = QStringLiteral("\"/nowhere/sysinfo\"");
  ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("\"/nowhere")));
  ASSERT_TRUE(QFile::copy(program, root.filePath(commandLine)));
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(root.path()));
  const bool started = services.startProgram(commandLine);
  QDir::setCurrent(previous);
  EXPECT_FALSE(started);
}

TEST(QtAboutServices, ListsOnlyOrdinaryFiles) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  QFile file(root.filePath("MSINFO32.EXE"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  QtAboutServices services;

  EXPECT_TRUE(services.fileListed(file.fileName()));
  EXPECT_FALSE(services.fileListed(root.path()));
  EXPECT_FALSE(services.fileListed(root.filePath("missing.exe")));
}

}  // namespace
