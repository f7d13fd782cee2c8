/*
 * Gives the process its name and version, the version built from the compiled major, minor and
 * patch numbers.
 */
#include "platform/ApplicationIdentity.h"

#include "PixquiltVersion.h"

#include <QCoreApplication>

QString programName() { return QStringLiteral("Pixquilt"); }

QString programVersion() {
  return QStringLiteral("%1.%2.%3").arg(PIXQUILT_VERSION_MAJOR).arg(PIXQUILT_VERSION_MINOR).arg(PIXQUILT_VERSION_PATCH);
}

void setApplicationIdentity() {
  QCoreApplication::setApplicationName(programName());
  // The organisation is the program's name as well.
  QCoreApplication::setOrganizationName(programName());
  QCoreApplication::setApplicationVersion(programVersion());
}
