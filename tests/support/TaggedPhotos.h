#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Picture files carrying camera, lens, title and location metadata, tagged at test time by
// exiftool as a photo manager would tag them.

// The kinds of picture file the metadata tests tag.
struct TaggedFormat {
  const char* name;
  const char* suffix;
  bool keepsIptc;  // WebP and HEIF files have no place for an IPTC block; a DNG, like a TIFF, has
};
const QList<TaggedFormat>& taggedFormats();

// A small picture of the format, its bytes; empty, with the reason in *why, when no writer for
// it is built in here.
QByteArray untaggedPicture(const TaggedFormat& format, QString* why);

// Runs exiftool over the file with the arguments ("-Make=Canon"), changing it in place. Empty
// when it worked, else what went wrong.
QString tagWithExiftool(const QString& path, const QStringList& arguments);

// The picture of the format tagged by exiftool with the arguments, made once per build (see
// CachedTestFiles.h): its path, to read and never change. Empty, with the reason in *why, when
// it cannot be made.
QString taggedPicture(const TaggedFormat& format, const QStringList& arguments, QString* why);

// The arguments of a full set of tags, the values the metadata tests expect back.
QStringList fullTags();
