#include "engine/sinks/PageIndex.h"

#include "platform/DateTaken.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonObject sizeObject(QSize size) { return {{"width", size.width()}, {"height", size.height()}}; }

QJsonObject rectObject(const QRect& rect) {
  return {{"x", rect.x()}, {"y", rect.y()}, {"width", rect.width()}, {"height", rect.height()}};
}

QJsonArray cellsArray(const QList<PlacedCell>& cells) {
  QJsonArray listed;
  for (const PlacedCell& cell : cells) {
    QJsonObject entry{{"cell", cell.index},
                      {"file", cell.path},
                      {"size", sizeObject(cell.natural)},
                      {"rect", rectObject(cell.drawn)}};
    if (const auto taken = dateTaken(cell.path)) entry.insert("taken", taken->toString(Qt::ISODate));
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
