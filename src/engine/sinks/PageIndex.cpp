#include "engine/sinks/PageIndex.h"

#include "platform/DateTaken.h"
#include "platform/NativePath.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

QJsonObject sizeObject(QSize size) { return {{"width", size.width()}, {"height", size.height()}}; }

QJsonObject rectObject(const QRect& rect) {
  return {{"x", rect.x()}, {"y", rect.y()}, {"width", rect.width()}, {"height", rect.height()}};
}

// A path as the record gives it: as it is when its name is UTF-8, as JSON holds any text; else
// readable with U+FFFD where the name's bytes are no text, and exact in "fileBytes", its bytes
// percent-encoded, for a reader that opens the file.
void putPath(QJsonObject& entry, const QString& path) {
  const QByteArray bytes = native_path::encode(path);
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString readable = utf8(bytes);
  if (!utf8.hasError()) {
    entry.insert("file", path);
    return;
  }
  entry.insert("file", readable);
  entry.insert("fileBytes", QString::fromLatin1(bytes.toPercentEncoding("/")));
}

QJsonArray cellsArray(const QList<PlacedCell>& cells) {
  QJsonArray listed;
  for (const PlacedCell& cell : cells) {
    QJsonObject entry{{"cell", cell.index},
                      {"size", sizeObject(cell.natural)},
                      {"rect", rectObject(cell.drawn)}};
    putPath(entry, cell.path);
    if (const auto taken = dateTaken(cell.path)) entry.insert("taken", taken->toString(Qt::ISODate));
    // A video's frame: its time in seconds, to the millisecond.
    if (cell.videoSeconds) entry.insert("time", std::round(*cell.videoSeconds * 1000) / 1000);
    listed.append(entry);
  }
  return listed;
}

}  // namespace

QString pageIndexPath(const QString& pagePath) { return pagePath + QStringLiteral(".json"); }

QByteArray pageIndexJson(const WrittenFile& file) {
  const QString name = QFileInfo(file.path).fileName();
  if (!file.document && file.pages.size() == 1)
    return QJsonDocument(QJsonObject{{"page", name}, {"cells", cellsArray(file.pages.first().cells)}}).toJson(QJsonDocument::Indented);
  QJsonArray pages;
  for (const PageRecord& page : file.pages) pages.append(QJsonObject{{"page", page.number}, {"cells", cellsArray(page.cells)}});
  return QJsonDocument(QJsonObject{{"file", name}, {"pages", pages}}).toJson(QJsonDocument::Indented);
}
