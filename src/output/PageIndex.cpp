/*
 * Writes a JSON index beside each saved page. pageIndexJson lists each cell's index, source path,
 * natural size and drawn rectangle, plus the ISO date where dateTaken finds one.
 * Form1::pageWritten records the saved path and, when the drop asks for an index, replaces the
 * index file.
 */
#include "output/PageIndex.h"

#include "app/Form1.h"
#include "app/LiveFolderTexts.h"
#include "platform/DateTaken.h"
#include "platform/FileReplacement.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonObject sizeObject(QSize size) { return {{"width", size.width()}, {"height", size.height()}}; }

QJsonObject rectObject(const QRect& rect) {
  return {{"x", rect.x()}, {"y", rect.y()}, {"width", rect.width()}, {"height", rect.height()}};
}

}  // namespace

QString pageIndexPath(const QString& pagePath) { return pagePath + QStringLiteral(".json"); }

QByteArray pageIndexJson(const QString& pagePath, const QList<PlacedCell>& cells) {
  QJsonArray listed;
  for (const PlacedCell& cell : cells) {
    QJsonObject entry{{"cell", cell.index},
                      {"file", cell.path},
                      {"size", sizeObject(cell.natural)},
                      {"rect", rectObject(cell.drawn)}};
    if (const auto taken = dateTaken(cell.path)) entry.insert("taken", taken->toString(Qt::ISODate));
    listed.append(entry);
  }
  // The page is named by its file name only, while each cell keeps its path as given.
  const QJsonObject page{{"page", QFileInfo(pagePath).fileName()}, {"cells", listed}};
  return QJsonDocument(page).toJson(QJsonDocument::Indented);
}

QString Form1::pageWritten(const QString& path) {
  savedPages_.insert(path);
  if (!dropOptions_.pageIndex) return {};
  const QString indexPath = pageIndexPath(path);
  const QByteArray json = pageIndexJson(path, filledCells());
  // A failure comes back as a message naming the index path, which saveFile shows as a failed
  // save.
  const QString failure = replaceFile(indexPath, [&](FileSink& sink) { return sink.write(json); });
  return failure.isEmpty() ? QString() : live_texts::indexNotWritten(indexPath, failure);
}
