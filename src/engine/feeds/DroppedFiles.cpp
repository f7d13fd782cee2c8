#include "engine/feeds/DroppedFiles.h"

#include "platform/FolderFiles.h"
#include "platform/ImageLoader.h"

#include <QDir>
#include <QSet>

#include <algorithm>

namespace {

// A digit of any script (ASCII, fullwidth, Arabic-Indic) stands for its value wherever it is
// compared, so "file１０" sorts with "file10", and the order stays one order: an ASCII digit and a
// fullwidth one of the same value never compare one way as digits and the other way as letters.
QChar asAsciiDigit(QChar c) { return c.isDigit() ? QChar(u'0' + c.digitValue()) : c; }

// The run of digits starting at from, as ASCII digits without leading zeros ("0" for zeros only).
QString digitValue(const QString& name, qsizetype from, qsizetype* end) {
  QString digits;
  qsizetype at = from;
  for (; at < name.size() && name[at].isDigit(); ++at) {
    if (digits.isEmpty() && name[at].digitValue() == 0) continue;
    digits += asAsciiDigit(name[at]);
  }
  *end = at;
  return digits.isEmpty() ? QStringLiteral("0") : digits;
}

}  // namespace

QStringList imageNamePatterns() {
  QStringList patterns;
  for (const QString& suffix : readableSuffixes()) patterns << QStringLiteral("*.") + suffix;
  return patterns;
}

bool naturalNameLess(const QString& a, const QString& b) {
  qsizetype i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (a[i].isDigit() && b[j].isDigit()) {
      qsizetype ei = 0, ej = 0;
      const QString da = digitValue(a, i, &ei);
      const QString db = digitValue(b, j, &ej);
      if (da.size() != db.size()) return da.size() < db.size();
      if (const int c = da.compare(db); c != 0) return c < 0;
      i = ei;
      j = ej;
      continue;
    }
    const QString ca(asAsciiDigit(a[i])), cb(asAsciiDigit(b[j]));
    if (const int c = QString::compare(ca, cb, Qt::CaseInsensitive); c != 0) return c < 0;
    ++i;
    ++j;
  }
  if (a.size() - i != b.size() - j) return a.size() - i < b.size() - j;
  return a < b;  // equal but for case, leading zeros or digit script: any fixed order
}

namespace {

// The image files of folder in natural name order, then, when recursive, those of each
// sub-folder in the same order, one folder after the other. A folder reached again (through a
// link back up) is not read twice, so a loop of links ends.
void addFolder(const QString& folder, bool recursive, QSet<QByteArray>& seen, QStringList& paths) {
  if (recursive) {
    const QByteArray identity = folder_files::folderIdentity(folder);
    if (seen.contains(identity)) return;
    seen.insert(identity);
  }
  QStringList names = folder_files::readableFileNames(folder);
  names.removeIf([](const QString& name) { return !hasPictureSuffix(name); });
  std::sort(names.begin(), names.end(), naturalNameLess);
  for (const QString& name : names) paths << QDir::toNativeSeparators(QDir(folder).filePath(name));
  if (!recursive) return;
  QStringList folders = folder_files::subfolderNames(folder);
  std::sort(folders.begin(), folders.end(), naturalNameLess);
  for (const QString& name : folders) addFolder(QDir(folder).filePath(name), recursive, seen, paths);
}

}  // namespace

QStringList expandDroppedPaths(const QStringList& dropped, bool recursive) {
  QStringList paths;
  QSet<QByteArray> seen;
  for (const QString& path : dropped) {
    if (folder_files::isFolder(path))
      addFolder(path, recursive, seen, paths);
    else
      paths << path;
  }
  return paths;
}
