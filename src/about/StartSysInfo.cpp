#include "about/StartSysInfo.h"

#include "about/AboutServices.h"
#include "about/AboutTexts.h"
#include "about/GetKeyValue.h"

#include <QDir>

#include <optional>

namespace {

// The program's path; nothing when none is registered or a lookup ends with an error, which the
// user learns of only through the one message.
std::optional<QString> findSysInfoProgram(Registry& registry, AboutServices& services) {
  using namespace sysinfo_registry;
  QString value;
  const KeyValueResult program =
      GetKeyValue(registry, registry::LocalMachine, QString::fromLatin1(ProgramKey), QString::fromLatin1(ProgramValue), value);
  if (program.failed()) return std::nullopt;
  // Started without checking that it exists: a missing program fails to start instead.
  if (program.read) return value;

  const KeyValueResult folder =
      GetKeyValue(registry, registry::LocalMachine, QString::fromLatin1(FolderKey), QString::fromLatin1(FolderValue), value);
  if (folder.failed() || !folder.read) return std::nullopt;
  const QString path = value + QDir::separator() + QString::fromLatin1(ProgramFile);
  if (!services.fileListed(path)) return std::nullopt;
  return path;
}

}  // namespace

void StartSysInfo(Registry& registry, AboutServices& services) {
  const std::optional<QString> program = findSysInfoProgram(registry, services);
  if (program && services.startProgram(*program)) return;
  services.showMessage(about_texts::sysInfoUnavailable(), about_texts::applicationTitle());
}
