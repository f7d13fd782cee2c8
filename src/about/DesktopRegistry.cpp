#include "about/DesktopRegistry.h"

#include "about/MemoryRegistry.h"
#include "about/StartSysInfo.h"
#include "platform/ProgramCall.h"

#include <array>

namespace {

struct SysInfoProgram {
  const char* executable;
  const char* arguments;  // appended to the quoted path
  const char* desktop;    // as XDG_CURRENT_DESKTOP names it; "" for a program that runs on any
};

// Programs that show the machine's hardware and system, in order of preference: the desktops'
// own first. Task managers do not belong here: they show load, not the system. A desktop's own
// program is used only on that desktop (GNOME's settings refuse to run elsewhere).
constexpr std::array<SysInfoProgram, 6> KnownPrograms{{
    {"kinfocenter", "", "KDE"},
    {"gnome-control-center", " info-overview", "GNOME"},
    {"hardinfo2", "", ""},
    {"hardinfo", "", ""},
    {"sysinfo", "", ""},
    {"lshw-gtk", "", ""},
}};

// Quoted as QProcess::splitCommand reads it, so a path with spaces stays one program.
QString quotedPath(QString path) { return '"' + path.replace('"', QStringLiteral("\"\"\"")) + '"'; }

bool runsOn(const SysInfoProgram& program, const QStringList& desktops) {
  return *program.desktop == '\0' || desktops.contains(QString::fromLatin1(program.desktop), Qt::CaseInsensitive);
}

}  // namespace

QString sysInfoCommand(const ExecutableFinder& findExecutable, const QStringList& currentDesktops) {
  for (const SysInfoProgram& program : KnownPrograms) {
    if (!runsOn(program, currentDesktops)) continue;
    const QString path = findExecutable(QString::fromLatin1(program.executable));
    if (!path.isEmpty()) return quotedPath(path) + QString::fromLatin1(program.arguments);
  }
  return {};
}

std::unique_ptr<Registry> desktopRegistry() {
  auto registry = std::make_unique<MemoryRegistry>();
  const QString command =
      sysInfoCommand(findInstalledProgram,
                     qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(':', Qt::SkipEmptyParts));
  if (!command.isEmpty())
    registry->setString(registry::LocalMachine, QString::fromLatin1(sysinfo_registry::ProgramKey),
                        QString::fromLatin1(sysinfo_registry::ProgramValue), command);
  return registry;
}
