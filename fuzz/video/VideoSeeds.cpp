// One short clip in each container the loader reads, in the layouts its readers take apart
// differently (turned, non-square pixels, a fade from nothing, another codec), each larger than
// the cell so the reduced decodes run.
#include "FuzzTarget.h"
#include "SeedFolder.h"

#include "platform/ImageLoader.h"
#include "support/VideoFiles.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

struct Seed {
  const char* name;
  VideoEncoding how;
};

// Eight frames, a key frame every fourth, so a seek and a forward decode both happen.
constexpr VideoEncoding kShort{.frames = 8, .keyFrameEvery = 4};

VideoEncoding shortClip(VideoEncoding how) {
  how.frames = kShort.frames;
  how.keyFrameEvery = kShort.keyFrameEvery;
  return how;
}

const Seed kSeeds[] = {
    {"mp4-mpeg4", {}},
    {"mp4-h264", {.codec = "libx264"}},
    {"mov-turned", {.container = "mov", .clockwiseTurn = 90}},
    {"mkv-wide-pixels", {.container = "matroska", .sampleAspect = {2, 1}}},
    {"mts", {.container = "mpegts"}},
    {"avi", {.container = "avi"}},
    {"3gp-fades-in", {.container = "3gp", .blankFrames = 4}},
    {"webm-vp9", {.container = "webm", .codec = "libvpx-vp9"}},
};

bool written(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

QString makeSeeds(const QString& folder) {
  SeedFolder corpus(folder);
  const QTemporaryDir loaded;
  for (const Seed& seed : kSeeds) {
    const QString name = QString::fromLatin1(seed.name);
    QString error;
    const QByteArray file = encodeVideo(shortClip(seed.how), &error);
    corpus.expect(!file.isEmpty(), name, QStringLiteral("could not be made: ") + error);
    corpus.add(name, char(0) + file);
    // The same clip spread over a contact sheet: its sixth frame of eight, sought in the middle.
    corpus.add(name + QStringLiteral("-spread"), char(6 << 1) + file);
    const QString path = loaded.filePath(name + QStringLiteral(".mp4"));
    const LoadResult result = written(path, file) ? loadPicture(path, {}) : LoadResult{{}, QStringLiteral("not written"), {}};
    corpus.expect(result.ok(), name, QStringLiteral("does not load: ") + result.error);
  }
  return corpus.problems();
}
