/*
 * Sets the name, organisation and version Qt reports for the process. The version joins the three
 * PIXQUILT_VERSION numbers with dots, so 2, 0 and 5 give "2.0.5".
 */
#include "app/ApplicationIdentity.h"

#include "PixquiltVersion.h"

#include <QCoreApplication>

void setApplicationIdentity() {
  QCoreApplication::setApplicationName(QStringLiteral("Pixquilt"));
  QCoreApplication::setOrganizationName(QStringLiteral("Pixquilt"));
  QCoreApplication::setApplicationVersion(
      QStringLiteral("%1.%2.%3").arg(PIXQUILT_VERSION_MAJOR).arg(PIXQUILT_VERSION_MINOR).arg(PIXQUILT_VERSION_PATCH));
}
