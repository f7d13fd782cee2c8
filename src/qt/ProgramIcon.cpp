/*
 * Builds the program's icon from seven resource PNGs, one for each pixel size.
 */
#include "qt/ProgramIcon.h"

#include <QString>

QIcon programIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/pixquilt/icons/pixquilt-%1.png").arg(size), QSize(size, size));
  return icon;
}
