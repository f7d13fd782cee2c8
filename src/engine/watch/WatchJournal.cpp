#include "engine/watch/WatchJournal.h"

#include "platform/FolderFiles.h"
#include "platform/ImageLoader.h"
#include "platform/NativePath.h"
#include "platform/ReasonTexts.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

#include <cerrno>


namespace {

// The first line names the format and the folder, so a journal is never taken for another's.
QByteArray header(const QString& folder) {
  return "pixquilt-watch 1 " + native_path::encode(folder).toPercentEncoding() + '\n';
}

QByteArray line(const QString& name) { return native_path::encode(name).toPercentEncoding() + '\n'; }

}  // namespace

std::optional<QSet<QString>> WatchJournal::read(const QString& path, const QString& folder) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // Journals of earlier versions name the folder as it was given; either spelling of this one is
  // this watch's.
  const QByteArray first = file.readLine();
  if (first != header(folder_files::canonicalFolder(folder)) && first != header(folder)) return std::nullopt;
  QSet<QString> names;
  while (!file.atEnd()) {
    const QByteArray entry = file.readLine();
    if (!entry.endsWith('\n')) break;  // cut short by a stop while it was written
    names.insert(native_path::decode(QByteArray::fromPercentEncoding(entry.chopped(1))));
  }
  return names;
}

QString WatchJournal::open(const QString& path, const QString& folder, bool afresh) {
  file_.close();
  file_.setFileName(path);
  QFileInfo(path).absoluteDir().mkpath(QStringLiteral("."));
  const QIODevice::OpenMode mode = QIODevice::WriteOnly | (afresh ? QIODevice::Truncate : QIODevice::Append);
  if (!file_.open(mode | QIODevice::Unbuffered)) return file_.errorString();
  if (afresh && file_.write(header(folder_files::canonicalFolder(folder))) < 0) return file_.errorString();
  return {};
}

WatchJournal::Start WatchJournal::start(const QString& path, const QString& folder, const Fresh& fresh) {
  if (std::optional<QSet<QString>> known = read(path, folder)) return {*known, true, 0, open(path, folder, false)};
  Start start;
  start.problem = open(path, folder, true);
  if (!start.problem.isEmpty() || fresh.placeExisting) return start;
  // A kept page without its journal (removed, or lost with a folder) is no first start: what
  // came before the page was written was dealt with, what came after waits to be placed.
  start.carriedOn = fresh.keptPageWrittenNs >= 0;
  for (const QString& name : folder_files::readableFileNames(folder)) {
    if (!hasPictureSuffix(name)) continue;
    if (start.carriedOn && folder_files::modifiedNs(QDir(folder).filePath(name)) > fresh.keptPageWrittenNs) continue;
    start.known.insert(name);
    if (const QString problem = record(name); !problem.isEmpty()) {
      start.problem = problem;
      return start;
    }
    if (!start.carriedOn) ++start.leftAlone;
  }
  return start;
}

// One write per line: what reaches the file is a whole line or, at worst, a line cut short.
QString WatchJournal::record(const QString& name) {
  if (!file_.isOpen()) return {};
  const QByteArray entry = line(name);
  if (file_.write(entry) != entry.size()) return file_.errorString();
  // A journal unlinked under the watch (its folder removed) would take lines no start reads.
  if (!file_.exists()) return reason_texts::system(ENOENT);
  return {};
}
