#pragma once

#include <QDate>
#include <QSize>
#include <QString>

class QDateTime;
struct Picture;

// The values the tokens of a caption, header or footer template stand for.
struct TemplateValues {
  QString name;    // {name}: the file's name
  QString stem;    // {stem}: the name without its last extension
  QString folder;  // {folder}: the name of the folder the file is in
  QString date;    // {date}: when the picture was taken, "YYYY-MM-DD HH:MM"
  int number = 0;  // {n}: the picture's running number in the drop, from 1
  int page = 0;    // {page}: the page number
  QSize natural;   // {w} and {h}: the picture's natural size
  QDate today;     // {today}: "YYYY-MM-DD"
};

// The template with each known token replaced by its value. Anything else stays as typed: an
// unknown token ("{camera}"), a lone brace, a token in another case ("{Name}").
QString expandTemplate(const QString& text, const TemplateValues& values);

// The values of a file placed on a page: its names from the path, its date from the picture
// (the camera's) or else the file's modification time.
TemplateValues fileTemplateValues(const QString& path, const Picture& picture, int number, int page, QDate today);

// How {date} shows a moment.
QString templateDate(const QDateTime& moment);
