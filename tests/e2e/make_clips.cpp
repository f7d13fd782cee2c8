// Writes short video clips for the end-to-end tests, through the same libraries and frames as the
// unit tests' clips (tests/support/VideoFiles): every frame the four coloured quarters crossed by
// a grey band that counts it, so check_index can tell a clip's frame from anything else.
#include "support/VideoFiles.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>

#include <cstdio>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");  // only frames are painted
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  // libavformat's muxer for each suffix written.
  const QHash<QString, const char*> containers{
      {"mp4", "mp4"}, {"mov", "mov"}, {"mkv", "matroska"}, {"avi", "avi"}, {"mts", "mpegts"}};
  bool countRead = false, widthRead = false, heightRead = false;
  const int count = args.value(2).toInt(&countRead);
  const QSize size(args.value(3).toInt(&widthRead), args.value(4).toInt(&heightRead));
  const QString suffix = args.value(5);
  if (args.size() != 6 || !countRead || !widthRead || !heightRead || count < 1 || size.isEmpty() ||
      !containers.contains(suffix)) {
    std::fprintf(stderr, "usage: make_clips FOLDER COUNT WIDTH HEIGHT mp4|mov|mkv|avi|mts\n");
    return 2;
  }
  QString error;
  const QByteArray clip = encodeVideo({.container = containers[suffix], .stored = size}, &error);
  if (clip.isEmpty()) {
    std::fprintf(stderr, "make_clips: %s\n", qPrintable(error));
    return 1;
  }
  for (int i = 1; i <= count; ++i) {
    QFile file(QStringLiteral("%1/clip%2.%3").arg(args[1]).arg(i, 3, 10, QLatin1Char('0')).arg(suffix));
    if (!file.open(QIODevice::WriteOnly) || file.write(clip) != clip.size()) {
      std::fprintf(stderr, "%s: %s\n", qPrintable(file.fileName()), qPrintable(file.errorString()));
      return 1;
    }
  }
  return 0;
}
