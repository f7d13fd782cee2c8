/*
 * Expands dropped paths into the files to place: folders give their readable image files, matched
 * by the suffixes Qt's image reader supports and sorted by naturalLess, while other paths pass
 * through unchecked.
 */
#include "compose/DroppedFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>

#include <algorithm>

namespace {

QStringList imageNameFilters() {
  QStringList filters;
  for (const QByteArray& suffix : QImageReader::supportedImageFormats())
    filters << QStringLiteral("*.") + QString::fromLatin1(suffix);
  return filters;
}

// Natural name order: runs of digits compare by their value, the rest case-insensitively, so
// file2 comes before file10 whatever the locale's collation offers.
bool naturalLess(const QString& a, const QString& b) {
  qsizetype i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (a[i].isDigit() && b[j].isDigit()) {
      qsizetype ei = i, ej = j;
      while (ei < a.size() && a[ei].isDigit()) ++ei;
      while (ej < b.size() && b[ej].isDigit()) ++ej;
      // Leading zeros are dropped but one digit is kept, so 007 and 7 compare equal and 000
      // becomes 0.
      const QString da = a.mid(i, ei - i).remove(QRegularExpression(QStringLiteral("^0+(?=.)")));
      const QString db = b.mid(j, ej - j).remove(QRegularExpression(QStringLiteral("^0+(?=.)")));
      // With the zeros gone the longer run is the larger number, so 9 sorts before 10 without
      // converting, and runs too long for any integer still compare.
      if (da.size() != db.size()) return da.size() < db.size();
      if (const int c = da.compare(db); c != 0) return c < 0;
      i = ei;
      j = ej;
      continue;
    }
    if (const int c = QString::compare(a.mid(i, 1), b.mid(j, 1), Qt::CaseInsensitive); c != 0) return c < 0;
    ++i;
    ++j;
  }
  // When one name runs out first, the shorter remainder sorts first.
  if (a.size() - i != b.size() - j) return a.size() - i < b.size() - j;
  return a < b;  // equal but for case or leading zeros: any fixed order
}

}  // namespace

QStringList expandDroppedPaths(const QStringList& dropped) {
  QStringList paths;
  // The filter list is built once, on the first call.
  static const QStringList filters = imageNameFilters();
  for (const QString& path : dropped) {
    const QFileInfo info(path);
    if (!info.isDir()) {
      paths << path;
      continue;
    }
    QStringList names = QDir(path).entryList(filters, QDir::Files | QDir::Readable, QDir::NoSort);
    std::sort(names.begin(), names.end(), naturalLess);
    for (const QString& name : names) paths << QDir::toNativeSeparators(QDir(path).filePath(name));
  }
  return paths;
}
