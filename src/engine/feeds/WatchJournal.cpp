#include "engine/feeds/WatchJournal.h"

#include "platform/ImageLoader.h"

#include <QByteArray>
#include <QDir>

namespace {

// The first line names the format and the folder, so a journal is never taken for another's.
QByteArray header(const QString& folder) { return "pixquilt-watch 1 " + folder.toUtf8().toPercentEncoding() + '\n'; }

QByteArray line(const QString& name) { return name.toUtf8().toPercentEncoding() + '\n'; }

}  // namespace

std::optional<QSet<QString>> WatchJournal::read(const QString& path, const QString& folder) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray expected = header(folder);
  if (file.read(expected.size()) != expected) return std::nullopt;
  QSet<QString> names;
  while (!file.atEnd()) {
    const QByteArray entry = file.readLine();
    if (!entry.endsWith('\n')) break;  // cut short by a stop while it was written
    names.insert(QString::fromUtf8(QByteArray::fromPercentEncoding(entry.chopped(1))));
  }
  return names;
}

QString WatchJournal::open(const QString& path, const QString& folder, bool afresh) {
  file_.close();
  file_.setFileName(path);
  const QIODevice::OpenMode mode = QIODevice::WriteOnly | (afresh ? QIODevice::Truncate : QIODevice::Append);
  if (!file_.open(mode | QIODevice::Unbuffered)) return file_.errorString();
  if (afresh && file_.write(header(folder)) < 0) return file_.errorString();
  return {};
}

WatchJournal::Start WatchJournal::start(const QString& path, const QString& folder, bool placeExisting) {
  if (std::optional<QSet<QString>> known = read(path, folder)) {
    open(path, folder, false);
    return {*known, true, 0};
  }
  open(path, folder, true);
  Start fresh;
  if (placeExisting) return fresh;
  for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
    if (!hasPictureSuffix(name)) continue;
    fresh.known.insert(name);
    record(name);
    ++fresh.leftAlone;
  }
  return fresh;
}

// One write per line: what reaches the file is a whole line or, at worst, a line cut short.
void WatchJournal::record(const QString& name) {
  if (file_.isOpen()) file_.write(line(name));
}
