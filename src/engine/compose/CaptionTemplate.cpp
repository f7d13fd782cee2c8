#include "engine/compose/CaptionTemplate.h"

#include "platform/DateTaken.h"
#include "platform/Picture.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The Exiv2 key of a {exif:…}, {xmp:…} or {iptc:…} token, whose key must be of the family the
// token names ("Exif.Photo.FNumber"); nothing for any other name.
std::optional<QString> metadataKey(QStringView name) {
  static const std::pair<QStringView, QStringView> kFamilies[] = {
      {u"exif:", u"Exif."}, {u"xmp:", u"Xmp."}, {u"iptc:", u"Iptc."}};
  for (const auto& [prefix, family] : kFamilies) {
    if (!name.startsWith(prefix)) continue;
    const QStringView key = name.sliced(prefix.size());
    return key.startsWith(family) ? key.toString() : QString();
  }
  return std::nullopt;
}

// The value of a token drawn from the file's metadata, or nothing for a name that is no such token.
std::optional<QString> metadataValue(QStringView name, const PhotoMetadata& m) {
  if (name == u"camera") return m.camera;
  if (name == u"lens") return m.lens;
  if (name == u"exposure") return m.exposure;
  if (name == u"aperture") return m.aperture;
  if (name == u"iso") return m.iso;
  if (name == u"focal") return m.focal;
  if (name == u"title") return m.title;
  if (name == u"description") return m.description;
  if (name == u"rating") return m.rating;
  if (name == u"keywords") return m.keywords;
  if (name == u"gps") return m.gps;
  if (const auto key = metadataKey(name)) return m.keyed.value(*key);
  return std::nullopt;
}

// The value of a token drawn from a video's frame, or nothing for a name that is no such token.
std::optional<QString> videoValue(QStringView name, const std::optional<VideoFrameFacts>& video) {
  if (name == u"duration") return video && video->seconds > 0 ? templateClock(video->seconds) : QString();
  if (name == u"time") return video ? templateClock(video->frameSeconds) : QString();
  if (name == u"codec") return video ? video->codec : QString();
  return std::nullopt;
}

// {video}: "name — 1:23:45, 1920 × 1080, H.264", what the container does not say left out.
QString videoSummary(const TemplateValues& v) {
  if (!v.video) return {};
  QStringList facts;
  if (v.video->seconds > 0) facts << templateClock(v.video->seconds);
  facts << QStringLiteral("%1 × %2").arg(v.natural.width()).arg(v.natural.height());
  if (!v.video->codec.isEmpty()) facts << v.video->codec;
  return v.name + QStringLiteral(" — ") + facts.join(QStringLiteral(", "));
}

// The value of one token's name, or nothing for a name that is no token.
std::optional<QString> tokenValue(QStringView name, const TemplateValues& v) {
  if (name == u"video") return videoSummary(v);
  if (name == u"name") return v.name;
  if (name == u"stem") return v.stem;
  if (name == u"folder") return v.folder;
  if (name == u"date") return v.date;
  if (name == u"n") return QString::number(v.number);
  if (name == u"page") return QString::number(v.page);
  if (name == u"pages") return v.pages > 0 ? QString::number(v.pages) : QString();
  if (name == u"w") return QString::number(v.natural.width());
  if (name == u"h") return QString::number(v.natural.height());
  if (name == u"today") return v.today.toString(QStringLiteral("yyyy-MM-dd"));
  if (const auto value = videoValue(name, v.video)) return value;
  return metadataValue(name, v.metadata);
}

// The text with each braced name replaced by what valueOf gives it, or kept as typed when it
// gives nothing.
template <typename ValueOf>
QString replaceTokens(const QString& text, ValueOf valueOf) {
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
    const std::optional<QString> value = valueOf(QStringView(text).sliced(start + 1, close - start - 1));
    out += value ? *value : QStringView(text).sliced(start, close - start + 1).toString();
    at = close + 1;
  }
  out += QStringView(text).sliced(at);
  return out;
}

// What of the file's metadata the templates show: whether any, and the Exiv2 keys they name.
struct MetadataNeed {
  bool any = false;
  bool date = false;
  QStringList keys;
};

MetadataNeed metadataNeed(const QStringList& templates) {
  MetadataNeed need;
  const PhotoMetadata none;
  for (const QString& text : templates)
    replaceTokens(text, [&](QStringView name) {
      need.date |= name == u"date";
      if (metadataValue(name, none)) need.any = true;
      if (const auto key = metadataKey(name); key && !key->isEmpty() && !need.keys.contains(*key)) need.keys << *key;
      return std::optional<QString>();
    });
  return need;
}

}  // namespace

QString expandTemplate(const QString& text, const TemplateValues& values) {
  return replaceTokens(text, [&](QStringView name) { return tokenValue(name, values); });
}

bool showsVideoFacts(const QString& text) {
  bool shows = false;
  const std::optional<VideoFrameFacts> none;
  replaceTokens(text, [&](QStringView name) {
    shows |= name == u"video" || videoValue(name, none).has_value();
    return std::optional<QString>();
  });
  return shows;
}

QString templateClock(double seconds) {
  // A container may claim any length: a million hours is still shown as it is claimed.
  const auto whole = qint64(std::clamp(std::floor(seconds), 0.0, 1e12));
  const qint64 hours = whole / 3600, minutes = whole / 60 % 60, rest = whole % 60;
  const QString minutesAndSeconds = QStringLiteral("%1:%2").arg(minutes, hours ? 2 : 1, 10, QChar(u'0')).arg(rest, 2, 10, QChar(u'0'));
  return hours ? QStringLiteral("%1:").arg(hours) + minutesAndSeconds : minutesAndSeconds;
}

QString templateDate(const QDateTime& moment) { return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm")); }

TemplateValues fileTemplateValues(const QString& path, const Picture& picture, int number, int page, QDate today,
                                  const QStringList& templates) {
  const QFileInfo file(QDir::fromNativeSeparators(path));
  TemplateValues values;
  values.name = file.fileName();
  values.stem = file.completeBaseName();
  values.folder = file.dir().dirName();
  const MetadataNeed need = metadataNeed(templates);
  // The decoder has read a JPEG's camera date already; other formats' come from their metadata.
  if (need.any || (need.date && !picture.taken.isValid())) values.metadata = readPhotoMetadata(path, need.keys);
  const QDateTime taken = picture.taken.isValid() ? picture.taken : values.metadata.taken.value_or(QDateTime());
  // By the name's own bytes: a name that is not UTF-8 has a date too.
  values.date = templateDate(taken.isValid() ? taken : modificationTime(path));
  values.number = number;
  values.page = page;
  values.natural = picture.natural;
  values.today = today;
  values.video = picture.video;
  return values;
}
