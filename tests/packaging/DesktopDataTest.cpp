/*
 * Checks the packaged desktop entry and metainfo files, whose paths come from build-time macros,
 * against what the program itself reports. desktopEntry reads the key-value lines of one group
 * into a hash, listedMimeTypes splits that group's MimeType value, and metainfo walks the XML once
 * and keeps the few element texts the tests compare. Each reader returns an empty result when its
 * file cannot be opened, so the tests then fail on their comparisons.
 */
#include "platform/ImageLoader.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QMimeDatabase>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// The keys of the [Desktop Entry] group.
QHash<QString, QString> desktopEntry() {
  QHash<QString, QString> keys;
  QFile file(QStringLiteral(PIXQUILT_DESKTOP_ENTRY));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return keys;
  // Only lines after a [Desktop Entry] header and before the next group header are kept;
  // QHash::insert replaces, so a key seen twice keeps its last value.
  bool inEntry = false;
  for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
    if (line.startsWith('[')) inEntry = line == QStringLiteral("[Desktop Entry]");
    const qsizetype equals = line.indexOf('=');
    // Requiring equals > 0 skips lines with no '=' and lines that begin with one, which would give
    // an empty key.
    if (inEntry && equals > 0) keys.insert(line.left(equals), line.mid(equals + 1));
  }
  return keys;
}

QSet<QString> listedMimeTypes() {
  // Skipping empty parts drops the piece after a trailing ';', so "image/png;image/jpeg;" gives
  // two types, not three.
  const QStringList types = desktopEntry().value(QStringLiteral("MimeType")).split(';', Qt::SkipEmptyParts);
  return {types.begin(), types.end()};
}

TEST(DesktopEntry, StartsThisProgramWithItsIcon) {
  const auto entry = desktopEntry();
  ASSERT_FALSE(entry.isEmpty());
  EXPECT_EQ(entry.value("Exec"), QStringLiteral("pixquilt %F"));
  EXPECT_EQ(entry.value("Icon"), QStringLiteral(PIXQUILT_APP_ID));
  EXPECT_EQ(entry.value("Categories"), QStringLiteral("Graphics;Qt;"));
  EXPECT_EQ(entry.value("Comment[ja]"), QStringLiteral("複数の画像を1枚にまとめる"));
}

// A file the desktop offers to Pixquilt must be one it reads, and every picture it reads should
// be offered: the desktop decides a file's type by its name, so each suffix the loader reads
// (Qt's formats, HEIF and camera RAW) must map to a listed type.
TEST(DesktopEntry, ListsEveryImageTypeTheProgramReads) {
  const QSet<QString> listed = listedMimeTypes();
  const QMimeDatabase mimes;
  QStringList missing;
  for (const QString& suffix : readableSuffixes()) {
    // MatchExtension decides by the name alone, as the desktop does; a suffix the database does
    // not know yields the default type and is not counted as missing.
    const QMimeType type = mimes.mimeTypeForFile("picture." + suffix, QMimeDatabase::MatchExtension);
    if (!type.isDefault() && !listed.contains(type.name())) missing << type.name() + " (." + suffix + ")";
  }
  for (const char* suffix : {"heic", "avif", "dng", "cr2", "cr3", "nef", "arw", "raf", "orf", "rw2"})
    EXPECT_TRUE(readableSuffixes().contains(QLatin1String(suffix))) << suffix;
  // The other direction: each type Qt's image reader supports must be listed, if the MIME database
  // knows that type.
  for (const QByteArray& name : QImageReader::supportedMimeTypes()) {
    const QMimeType type = mimes.mimeTypeForName(QString::fromLatin1(name));
    if (type.isValid() && !listed.contains(type.name())) missing << type.name();
  }
  EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();

  // A listed name the database does not know would never match a file, so a misspelled entry fails
  // here.
  for (const QString& name : listed)
    EXPECT_TRUE(mimes.mimeTypeForName(name).isValid()) << name.toStdString() << " is no type the desktop knows";
}

struct Metainfo {
  QString id, launchable, binary, firstRelease, homepage, screenshot;
};

Metainfo metainfo() {
  Metainfo info;
  QFile file(QStringLiteral(PIXQUILT_METAINFO));
  if (!file.open(QIODevice::ReadOnly)) return info;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto name = xml.name();
    const QString type = xml.attributes().value(QStringLiteral("type")).toString();
    // Only the first release element is kept, and the test takes it as the newest; readElementText
    // in the other branches moves the reader past the element it reads.
    if (name == QStringLiteral("release") && info.firstRelease.isEmpty())
      info.firstRelease = xml.attributes().value(QStringLiteral("version")).toString();
    else if (name == QStringLiteral("id"))
      info.id = xml.readElementText();
    else if (name == QStringLiteral("launchable"))
      info.launchable = xml.readElementText();
    else if (name == QStringLiteral("binary"))
      info.binary = xml.readElementText();
    else if (name == QStringLiteral("url") && type == QStringLiteral("homepage"))
      info.homepage = xml.readElementText();
    else if (name == QStringLiteral("image"))
      info.screenshot = xml.readElementText();
  }
  return info;
}

TEST(Metainfo, DescribesThisProgramAndVersion) {
  const Metainfo info = metainfo();
  EXPECT_EQ(info.id, QStringLiteral(PIXQUILT_APP_ID));
  EXPECT_EQ(info.launchable, QStringLiteral(PIXQUILT_APP_ID ".desktop"));
  EXPECT_EQ(info.binary, QStringLiteral("pixquilt"));
  EXPECT_EQ(info.firstRelease, QStringLiteral(PIXQUILT_VERSION)) << "the newest release listed is not the project's version";
  EXPECT_EQ(info.homepage, QStringLiteral(PIXQUILT_HOMEPAGE));
  EXPECT_TRUE(info.screenshot.startsWith(info.homepage)) << info.screenshot.toStdString();
}

}  // namespace
