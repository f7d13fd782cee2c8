#pragma once

#include "platform/PhotoMetadata.h"
#include "platform/Picture.h"

#include <QDate>
#include <QSize>
#include <QString>
#include <QStringList>

class QDateTime;

// The values the tokens of a caption, header or footer template stand for.
struct TemplateValues {
  QString name;    // {name}: the file's name
  QString stem;    // {stem}: the name without its last extension
  QString folder;  // {folder}: the name of the folder the file is in
  QString date;    // {date}: when the picture was taken, "YYYY-MM-DD HH:MM"
  int number = 0;  // {n}: the picture's running number in the drop, from 1
  int page = 0;    // {page}: the page number
  int pages = 0;   // {pages}: the number of the drop's last page; 0 when not known (empty text)
  QSize natural;   // {w} and {h}: the picture's natural size
  QDate today;     // {today}: "YYYY-MM-DD"
  // {camera}, {lens}, {exposure}, {aperture}, {iso}, {focal}, {title}, {description}, {rating},
  // {keywords}, {gps}, and {exif:KEY}, {xmp:KEY}, {iptc:KEY} by Exiv2's key names.
  PhotoMetadata metadata;
  // {duration} ("1:23:45", "0:42"), {time} (the frame's, alike) and {codec} of a video's frame,
  // and {video}: "name — 1:23:45, 1920 × 1080, H.264"; empty text for a picture.
  std::optional<VideoFrameFacts> video;
};

// The template with each known token replaced by its value. Anything else stays as typed: an
// unknown token ("{camera2}"), a lone brace, a token in another case ("{Name}"). A token whose
// value the file does not give becomes empty text.
QString expandTemplate(const QString& text, const TemplateValues& values);

// The values of a file placed on a page: its names from the path, its date from the picture
// (the camera's), else from the file's metadata when the templates show it, else the file's
// modification time. The file's metadata is read only when one of the templates shows some.
TemplateValues fileTemplateValues(const QString& path, const Picture& picture, int number, int page, QDate today,
                                  const QStringList& templates = {});

// Whether the template shows something of a video ({duration}, {time}, {codec}, {video}).
bool showsVideoFacts(const QString& text);

// How {duration} and {time} show a length of time: hours, minutes and seconds, the hours only
// when there are any ("1:23:45", "0:42").
QString templateClock(double seconds);

// How {date} shows a moment.
QString templateDate(const QDateTime& moment);
