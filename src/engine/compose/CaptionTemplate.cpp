#include "engine/compose/CaptionTemplate.h"

#include "platform/DateTaken.h"
#include "platform/Picture.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

// The value of one token's name, or nothing for a name that is no token.
std::optional<QString> tokenValue(QStringView name, const TemplateValues& v) {
  if (name == u"name") return v.name;
  if (name == u"stem") return v.stem;
  if (name == u"folder") return v.folder;
  if (name == u"date") return v.date;
  if (name == u"n") return QString::number(v.number);
  if (name == u"page") return QString::number(v.page);
  if (name == u"w") return QString::number(v.natural.width());
  if (name == u"h") return QString::number(v.natural.height());
  if (name == u"today") return v.today.toString(QStringLiteral("yyyy-MM-dd"));
  return std::nullopt;
}

}  // namespace

QString expandTemplate(const QString& text, const TemplateValues& values) {
  QString out;
  out.reserve(text.size());
  qsizetype at = 0;
  while (at < text.size()) {
    const qsizetype open = text.indexOf(u'{', at);
    const qsizetype close = open < 0 ? -1 : text.indexOf(u'}', open + 1);
    if (close < 0) break;
    // The nearest brace before the close opens the token: "{{name}" keeps its first brace.
    const qsizetype start = text.lastIndexOf(u'{', close);
    out += QStringView(text).sliced(at, start - at);
    const std::optional<QString> value = tokenValue(QStringView(text).sliced(start + 1, close - start - 1), values);
    out += value ? *value : QStringView(text).sliced(start, close - start + 1).toString();
    at = close + 1;
  }
  out += QStringView(text).sliced(at);
  return out;
}

QString templateDate(const QDateTime& moment) { return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm")); }

TemplateValues fileTemplateValues(const QString& path, const Picture& picture, int number, int page, QDate today) {
  const QFileInfo file(QDir::fromNativeSeparators(path));
  TemplateValues values;
  values.name = file.fileName();
  values.stem = file.completeBaseName();
  values.folder = file.dir().dirName();
  // By the name's own bytes: a name that is not UTF-8 has a date too.
  values.date = templateDate(picture.taken.isValid() ? picture.taken : modificationTime(path));
  values.number = number;
  values.page = page;
  values.natural = picture.natural;
  values.today = today;
  return values;
}
