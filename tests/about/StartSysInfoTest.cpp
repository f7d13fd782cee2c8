/*
 * Tests the order in which StartSysInfo searches a registry for the system-information program.
 * The program value comes first and is started with no file check. Only when it is absent is the
 * folder value read, and the fixed file name in that folder is checked with fileListed before it
 * is started. Each dead end (a failed start, a missing file, nothing registered, or a value
 * without data) ends in exactly one message, titled with the program's name.
 */
#include "about/AboutTexts.h"
#include "about/MemoryRegistry.h"
#include "about/StartSysInfo.h"
#include "about/FakeAboutServices.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

class StartSysInfoTest : public ::testing::Test {
 protected:
  void registerProgram(const QString& path) {
    registry.setString(registry::LocalMachine, QString::fromLatin1(sysinfo_registry::ProgramKey),
                       QString::fromLatin1(sysinfo_registry::ProgramValue), path);
  }
  void registerFolder(const QString& folder) {
    registry.setString(registry::LocalMachine, QString::fromLatin1(sysinfo_registry::FolderKey),
                       QString::fromLatin1(sysinfo_registry::FolderValue), folder);
  }
  // Joined with QDir::separator; the tests expect this exact string both in the listing query and
  // in the start.
  static QString programInFolder(const QString& folder) { return folder + QDir::separator() + "MSINFO32.EXE"; }

  void expectOneUnavailableMessage() const {
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, about_texts::sysInfoUnavailable());
    EXPECT_EQ(services.messages[0].title, QStringLiteral("Pixquilt"));
  }

  MemoryRegistry registry;
  FakeAboutServices services;
};

// The folder is registered too, yet never consulted: no listing query is made and every opened key
// is closed again.
TEST_F(StartSysInfoTest, StartsTheRegisteredProgramWithoutLookingForIt) {
  registerProgram(QStringLiteral("/opt/info/sysinfo"));
  registerFolder(QStringLiteral("/elsewhere"));

  StartSysInfo(registry, services);

  EXPECT_EQ(services.started, QStringList{QStringLiteral("/opt/info/sysinfo")});
  EXPECT_TRUE(services.listingQueries.isEmpty());
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(registry.openKeyCount(), 0);
}

TEST_F(StartSysInfoTest, ARegisteredProgramThatFailsToStartShowsTheMessage) {
  registerProgram(QStringLiteral("/nowhere/sysinfo"));
  services.startSucceeds = false;

  StartSysInfo(registry, services);

  // One start attempt is recorded even though it failed; the message follows it.
  EXPECT_EQ(services.started.size(), 1);
  expectOneUnavailableMessage();
}

TEST_F(StartSysInfoTest, FallsBackToTheProgramFileInTheRegisteredFolder) {
  const QString folder = QStringLiteral("/opt/shared tools");
  registerFolder(folder);
  services.listedFiles << programInFolder(folder);

  StartSysInfo(registry, services);

  // Exactly one listing query, for the same path that is then started; the space in the folder
  // name stays as it is.
  EXPECT_EQ(services.listingQueries, QStringList{programInFolder(folder)});
  EXPECT_EQ(services.started, QStringList{programInFolder(folder)});
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(StartSysInfoTest, ARegisteredFolderWithoutTheProgramFileShowsTheMessage) {
  registerFolder(QStringLiteral("/opt/shared tools"));

  StartSysInfo(registry, services);

  EXPECT_EQ(services.listingQueries.size(), 1);
  EXPECT_TRUE(services.started.isEmpty());
  expectOneUnavailableMessage();
}

// With neither value stored, no file is queried and nothing is started before the message.
TEST_F(StartSysInfoTest, NothingRegisteredShowsTheMessageOnce) {
  StartSysInfo(registry, services);

  EXPECT_TRUE(services.started.isEmpty());
  EXPECT_TRUE(services.listingQueries.isEmpty());
  expectOneUnavailableMessage();
}

// The first lookup's error ends the whole search: the folder is never consulted.
TEST_F(StartSysInfoTest, AProgramValueWithoutDataShowsTheMessageWithoutTheSecondLookup) {
  registry.setValue(registry::LocalMachine, QString::fromLatin1(sysinfo_registry::ProgramKey),
                    QString::fromLatin1(sysinfo_registry::ProgramValue), registry::StringType, QByteArray());
  const QString folder = QStringLiteral("/opt/tools");
  registerFolder(folder);
  services.listedFiles << programInFolder(folder);

  StartSysInfo(registry, services);

  EXPECT_TRUE(services.listingQueries.isEmpty());
  EXPECT_TRUE(services.started.isEmpty());
  expectOneUnavailableMessage();
  EXPECT_EQ(registry.openKeyCount(), 0);
}

}  // namespace
