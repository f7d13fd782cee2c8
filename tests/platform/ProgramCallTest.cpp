/*
 * Tests findInstalledProgram and resolveProgramCall with a fixture that runs each test from a
 * folder of planted scripts, under a PATH whose entries partly lead back into that folder. A name
 * may be found only in PATH's absolute folders. A command line must resolve to an absolute program
 * path with its arguments split, and never to a file reached through the current folder.
 */
#include "platform/ProgramCall.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A current folder holding planted executables, and a PATH whose empty and relative entries
// would name it, beside one real folder of programs. Both are given back afterwards.
class PlantedCurrentFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp.isValid());
    root = QDir(temp.path());
    // The folder name that starts with a quote character lets a quoted absolute path, taken
    // literally with its quotes, also name a planted file under here.
    for (const char* folder : {"installed", "here/tools", "here/\"/opt/info"}) ASSERT_TRUE(root.mkpath(QString::fromLatin1(folder)));
    plant(QStringLiteral("installed/sysinfo"));
    for (const char* file : {"here/sysinfo", "here/hardinfo", "here/tools/info", "here/\"/opt/info/program\""})
      plant(QString::fromLatin1(file));
    // The current folder and PATH belong to the whole process, so both are saved before they
    // change and TearDown puts them back for the tests that follow.
    previousFolder = QDir::currentPath();
    previousPath = qgetenv("PATH");
    ASSERT_TRUE(QDir::setCurrent(root.filePath(QStringLiteral("here"))));
    // The entries are ., an empty one, tools, the installed folder and a trailing empty one; the
    // empty and relative ones all lead into here.
    qputenv("PATH", QStringLiteral(".::tools:%1:").arg(root.filePath(QStringLiteral("installed"))).toLocal8Bit());
  }
  void TearDown() override {
    QDir::setCurrent(previousFolder);
    qputenv("PATH", previousPath);
  }
  void plant(const QString& name) {
    QFile file(root.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    // Each planted file is a shell script that would create a file named started if run, and it
    // has owner execute permission so it counts as a program.
    file.write("#!/bin/sh\ntouch started\n");
    file.close();
    ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  }

  QTemporaryDir temp;
  QDir root;
  QString previousFolder;
  QByteArray previousPath;
};

}  // namespace

TEST_F(PlantedCurrentFolder, NamesResolveOnlyInPathsAbsoluteFolders) {
  EXPECT_EQ(findInstalledProgram(QStringLiteral("sysinfo")), root.filePath(QStringLiteral("installed/sysinfo")));
  EXPECT_EQ(findInstalledProgram(QStringLiteral("hardinfo")), QString()) << "only the current folder has one";
  EXPECT_EQ(findInstalledProgram(QStringLiteral("info")), QString()) << "a relative PATH entry";
  // A name with a slash, which reaches here/tools/info only relative to the current folder, is not
  // found.
  EXPECT_EQ(findInstalledProgram(QStringLiteral("tools/info")), QString());
}

TEST_F(PlantedCurrentFolder, CommandLinesNeverStartAFileFromTheCurrentFolder) {
  // A quoted absolute path that also reads as a relative one, planted under the current folder.
  EXPECT_FALSE(resolveProgramCall(QStringLiteral("\"/opt/info/program\"")));
  EXPECT_FALSE(resolveProgramCall(QStringLiteral("tools/info --now")));
  EXPECT_FALSE(resolveProgramCall(QStringLiteral("./sysinfo")));
  EXPECT_FALSE(resolveProgramCall(QStringLiteral("hardinfo")));
  EXPECT_FALSE(resolveProgramCall(QString()));
}

TEST_F(PlantedCurrentFolder, InstalledProgramsResolveToAbsolutePathsWithTheirArguments) {
  const QString installed = root.filePath(QStringLiteral("installed/sysinfo"));
  const auto byName = resolveProgramCall(QStringLiteral("sysinfo info-overview"));
  ASSERT_TRUE(byName);
  EXPECT_EQ(byName->program, installed);
  EXPECT_EQ(byName->arguments, QStringList{QStringLiteral("info-overview")});

  // Quotes group both the program path and the argument b c, which comes back as one argument
  // without its quotes.
  const auto byPath = resolveProgramCall('"' + installed + QStringLiteral("\" a \"b c\""));
  ASSERT_TRUE(byPath);
  EXPECT_EQ(byPath->program, installed);
  EXPECT_EQ(byPath->arguments, QStringList({QStringLiteral("a"), QStringLiteral("b c")}));

  EXPECT_FALSE(resolveProgramCall(root.filePath(QStringLiteral("installed")))) << "a folder";
}
