/*
 * Tests how the system-information command is chosen from the desktop and the programs installed.
 * sysInfoCommand takes a lookup from program name to path plus the desktop names; the table fixes
 * which program each desktop gets and how its path is quoted. The last two tests go through
 * desktopRegistry and StartSysInfo with PATH set to a temporary folder, so the lookup can find
 * only what the test put there. They check that this ends in one start or one message.
 */
#include "about/DesktopRegistry.h"
#include "about/StartSysInfo.h"
#include "about/FakeAboutServices.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Stands in for a search of the path: a name missing from the map gives an empty string, meaning
// not installed.
ExecutableFinder installed(const QMap<QString, QString>& programs) {
  return [programs](const QString& name) { return programs.value(name); };
}

struct DesktopCase {
  const char* name;
  QStringList desktops;
  QMap<QString, QString> programs;
  QString expected;
};

std::ostream& operator<<(std::ostream& out, const DesktopCase& c) { return out << c.name; }

class SysInfoCommandTable : public ::testing::TestWithParam<DesktopCase> {};

TEST_P(SysInfoCommandTable, PicksTheProgramForThisDesktop) {
  const auto& c = GetParam();
  EXPECT_EQ(sysInfoCommand(installed(c.programs), c.desktops), c.expected);
}

const QMap<QString, QString> kEverything{{"kinfocenter", "/usr/bin/kinfocenter"},
                                         {"gnome-control-center", "/usr/bin/gnome-control-center"},
                                         {"hardinfo", "/usr/bin/hardinfo"},
                                         {"lshw-gtk", "/usr/sbin/lshw-gtk"}};

// The rows show the preference. KDE takes kinfocenter, and GNOME, found anywhere in the list,
// takes the control center with its info-overview argument. Any other desktop takes hardinfo, and
// lshw-gtk is taken when no desktop is named and hardinfo is missing. A program belonging to
// another desktop is not taken, and nothing installed gives an empty command.
INSTANTIATE_TEST_SUITE_P(
    Desktops, SysInfoCommandTable,
    ::testing::Values(
        DesktopCase{"KdeTakesItsOwn", {"KDE"}, kEverything, "\"/usr/bin/kinfocenter\""},
        DesktopCase{"GnomeTakesItsInfoPanel", {"ubuntu", "GNOME"}, kEverything,
                    "\"/usr/bin/gnome-control-center\" info-overview"},
        DesktopCase{"OtherDesktopsTakeAPortableOne", {"XFCE"}, kEverything, "\"/usr/bin/hardinfo\""},
        DesktopCase{"NoDesktopNamed", {}, {{"gnome-control-center", "/usr/bin/gnome-control-center"},
                                           {"lshw-gtk", "/usr/sbin/lshw-gtk"}}, "\"/usr/sbin/lshw-gtk\""},
        DesktopCase{"NothingInstalled", {"GNOME"}, {}, QString()},
        DesktopCase{"OnlyAnotherDesktopsProgram", {"XFCE"}, {{"kinfocenter", "/usr/bin/kinfocenter"}}, QString()}),
    [](const auto& info) { return std::string(info.param.name); });

// The path is quoted so that splitCommand gives it back whole, spaces and inner quotes included,
// with the argument kept separate.
TEST(SysInfoCommand, APathWithSpacesAndQuotesStaysOneProgram) {
  const QString path = QStringLiteral("/opt/my \"tools\"/gnome-control-center");
  const QString command = sysInfoCommand(installed({{"gnome-control-center", path}}), {"GNOME"});

  EXPECT_EQ(QProcess::splitCommand(command), (QStringList{path, QStringLiteral("info-overview")}));
}

// Sets an environment variable for one test and restores it afterwards.
class ScopedEnvironment {
 public:
  // Records whether the variable was set at all, since an unset variable and an empty one differ
  // and the destructor must restore the right one of the two.
  ScopedEnvironment(const char* name, const QByteArray& value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    qputenv(name, value);
  }
  ~ScopedEnvironment() {
    if (had_)
      qputenv(name_, old_);
    else
      qunsetenv(name_);
  }

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

// A file named hardinfo with owner execute permission, alone in the only PATH folder, and XFCE as
// the desktop must lead to starting exactly that file with no message.
TEST(DesktopRegistry, AnswersTheProgramLookupFromThePath) {
  QTemporaryDir bin;
  ASSERT_TRUE(bin.isValid());
  QFile program(bin.filePath("hardinfo"));
  ASSERT_TRUE(program.open(QIODevice::WriteOnly));
  program.write("#!/bin/sh\n");
  program.close();
  program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  ScopedEnvironment path("PATH", QFile::encodeName(bin.path()));
  ScopedEnvironment desktop("XDG_CURRENT_DESKTOP", "XFCE");

  const auto registry = desktopRegistry();
  FakeAboutServices services;
  StartSysInfo(*registry, services);

  ASSERT_EQ(services.started.size(), 1);
  EXPECT_EQ(QProcess::splitCommand(services.started[0]), QStringList{program.fileName()});
  EXPECT_TRUE(services.messages.empty());
}

// An empty folder as the whole PATH leaves nothing to find whatever the desktop is, so nothing
// starts and exactly one message is shown.
TEST(DesktopRegistry, WithoutAnyProgramTheUserIsTold) {
  QTemporaryDir emptyBin;
  ASSERT_TRUE(emptyBin.isValid());
  ScopedEnvironment path("PATH", QFile::encodeName(emptyBin.path()));

  const auto registry = desktopRegistry();
  FakeAboutServices services;
  StartSysInfo(*registry, services);

  EXPECT_TRUE(services.started.isEmpty());
  EXPECT_EQ(services.messages.size(), 1u);
}

}  // namespace
