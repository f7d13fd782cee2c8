/*
 * Gathers a drop's files, then orders them with stable sorts by name, date taken or modification
 * time; reversing is applied last, whatever the order.
 */
#include "engine/feeds/DropOrder.h"

#include "engine/feeds/DroppedFiles.h"
#include "platform/DateTaken.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace {

// Sorts by a key read once per file: reading a date opens the file.
template <typename Key, typename Less>
void sortByKey(QStringList& paths, Key key, Less less) {
  using Value = decltype(key(QString()));
  // Each key is read once and paired with its path, so the comparator never reads it again: n
  // files cost n reads, not one per comparison.
  std::vector<std::pair<Value, QString>> keyed;
  keyed.reserve(std::size_t(paths.size()));
  for (const QString& path : paths) keyed.emplace_back(key(path), path);
  std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) { return less(a.first, b.first); });
  // Written back in place; keyed holds one entry per path, in sorted order.
  for (qsizetype i = 0; i < paths.size(); ++i) paths[i] = keyed[std::size_t(i)].second;
}

// A file whose date cannot be read comes after every dated one.
bool earlier(const QDateTime& a, const QDateTime& b) {
  // If either date is invalid, a sorts first only when it is valid and b is not; two undated files
  // compare equal and keep their order.
  if (!a.isValid() || !b.isValid()) return a.isValid() && !b.isValid();
  return a < b;
}

}  // namespace

QStringList filesOfDrop(const QStringList& dropped, const DropOptions& options) {
  QStringList paths = expandDroppedPaths(dropped, options.recursive);
  switch (options.order) {
    case DropOptions::Order::Given:
      break;
    case DropOptions::Order::Name:
      std::stable_sort(paths.begin(), paths.end(), [](const QString& a, const QString& b) {
        const QString nameA = QFileInfo(a).fileName(), nameB = QFileInfo(b).fileName();
        if (naturalNameLess(nameA, nameB)) return true;
        if (naturalNameLess(nameB, nameA)) return false;
        // Same file name in different folders: the whole paths decide, so a/x.jpg comes before
        // b/x.jpg.
        return naturalNameLess(a, b);
      });
      break;
    case DropOptions::Order::DateTaken:
      sortByKey(paths, dateTakenOrModified, earlier);
      break;
    case DropOptions::Order::Modified:
      sortByKey(paths, modificationTime, earlier);
      break;
  }
  // Reversing after the stable sort also flips tied files, which then come out in reverse gathered
  // order.
  if (options.reverse) std::reverse(paths.begin(), paths.end());
  return paths;
}
