#include "platform/DateTaken.h"
#include "platform/ImageLoader.h"
#include "platform/JpegDecoder.h"
#include "platform/ReasonTexts.h"
#include "platform/VideoDecoder.h"
#include "support/HangGuard.h"
#include "support/LargestAllocation.h"
#include "support/TempFolderTest.h"
#include "support/TestImages.h"
#include "support/VideoFiles.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

constexpr QRgb R = 0xffff0000, G = 0xff00ff00, B = 0xff0000ff, W = 0xffffffff;
const QSize kCell(32, 24);

// The quarters of a counter frame shown upright: red, green / blue, white.
void expectUpright(const QImage& image, const char* what) {
  const QRgb expected[] = {R, G, B, W};
  for (int quarter = 0; quarter < 4; ++quarter) {
    const QPoint at(image.width() * (1 + 2 * (quarter % 2)) / 4, image.height() * (1 + 2 * (quarter / 2)) / 4);
    EXPECT_TRUE(nearColour(image.pixel(at), expected[quarter], 48))
        << what << " quarter " << quarter << ": " << std::hex << image.pixel(at) << " against " << expected[quarter];
  }
}

class VideoLoading : public TempFolderTest {
 protected:
  // The clip made as asked, written as name; the test is skipped when this machine's libraries
  // cannot make it (an encoder left out of the build).
  QString clip(const QString& name, const VideoEncoding& how) {
    QString error;
    const QByteArray bytes = encodeVideo(how, &error);
    if (bytes.isEmpty()) return {};
    return write(name, bytes);
  }
};

struct Clip {
  const char* name;  // its suffix the container's
  VideoEncoding how;
  QSize natural;
  int earliest, latest;  // the frames that may be shown for it
  const char* codec;
};

// Twenty frames at ten a second, a key frame every fifth: a tenth of the length is frame 2.
const Clip kClips[] = {
    {"plain.mp4", {}, {64, 48}, 2, 2, "MPEG-4"},
    {"fades-in.mp4", {.blankFrames = 6}, {64, 48}, 6, 6, "MPEG-4"},
    {"phone-upright.mov", {.container = "mov", .clockwiseTurn = 90}, {48, 64}, 2, 2, "MPEG-4"},
    {"upside-down.mov", {.container = "mov", .clockwiseTurn = 180}, {64, 48}, 2, 2, "MPEG-4"},
    {"turned-back.mp4", {.clockwiseTurn = 270}, {48, 64}, 2, 2, "MPEG-4"},
    {"wide-pixels.mkv", {.container = "matroska", .sampleAspect = {2, 1}}, {128, 48}, 2, 2, "MPEG-4"},
    {"tall-pixels-turned.mp4", {.clockwiseTurn = 90, .sampleAspect = {1, 2}}, {48, 32}, 2, 2, "MPEG-4"},
    // A transport stream seeks by estimate and is read from the next key frame on.
    {"camera.mts", {.container = "mpegts"}, {64, 48}, 2, 5, "MPEG-4"},
    {"old-camera.avi", {.container = "avi"}, {64, 48}, 2, 2, "MPEG-4"},
    {"phone.3gp", {.container = "3gp"}, {64, 48}, 2, 2, "MPEG-4"},
    {"h264.mp4", {.codec = "libx264"}, {64, 48}, 2, 2, "H.264"},
};

void PrintTo(const Clip& clip, std::ostream* out) { *out << clip.name; }

class VideoClips : public VideoLoading, public ::testing::WithParamInterface<Clip> {};

// The frame shown is the one a tenth of the way in (or the first after a fade), upright at its
// display shape, at full size and reduced for a cell alike; the container's facts come unread.
TEST_P(VideoClips, ShowTheirRepresentativeFrameUprightAtTheirDisplayShape) {
  const Clip& c = GetParam();
  const QString path = clip(QString::fromLatin1(c.name), c.how);
  if (path.isEmpty()) GTEST_SKIP() << "this machine's libavcodec cannot encode " << c.name;

  const std::optional<VideoInfo> info = video_decoder::readInfo(path);
  ASSERT_TRUE(info.has_value());
  EXPECT_NEAR(info->seconds, 2.0, 0.15);
  EXPECT_EQ(info->display, c.natural);
  EXPECT_EQ(info->codec, QString::fromLatin1(c.codec));

  const LoadResult full = loadPicture(path);
  ASSERT_TRUE(full.ok()) << full.error.toStdString();
  EXPECT_EQ(full.picture.natural, c.natural);
  EXPECT_EQ(full.picture.pixels.size(), c.natural);
  const int shown = counterShown(full.picture.pixels, c.how.frames);
  EXPECT_GE(shown, c.earliest);
  EXPECT_LE(shown, c.latest);
  expectUpright(full.picture.pixels, c.name);
  // What its caption shows: the frame's time is the frame shown.
  ASSERT_TRUE(full.picture.video.has_value());
  EXPECT_NEAR(full.picture.video->frameSeconds, shown / double(c.how.framesPerSecond), 0.01);
  EXPECT_NEAR(full.picture.video->seconds, info->seconds, 0.001);
  EXPECT_EQ(full.picture.video->codec, info->codec);

  const LoadResult reduced = loadPicture(path, kCell);
  ASSERT_TRUE(reduced.ok()) << reduced.error.toStdString();
  EXPECT_EQ(reduced.picture.natural, c.natural);
  const QSize needed = jpeg_decoder::neededSize(c.natural, kCell);
  EXPECT_GE(reduced.picture.pixels.width(), needed.width());
  EXPECT_GE(reduced.picture.pixels.height(), needed.height());
  EXPECT_LT(reduced.picture.pixels.width(), c.natural.width());
  expectUpright(reduced.picture.pixels, c.name);
}

INSTANTIATE_TEST_SUITE_P(Containers, VideoClips, ::testing::ValuesIn(kClips), [](const auto& info) {
  QString name = QString::fromLatin1(info.param.name);
  return name.replace(u'.', u'_').replace(u'-', u'_').toStdString();
});

// A contact sheet's frames: each the frame shown at its time, in time order, none from the first
// or last second, upright at the clip's display shape in a key-framed stream and a turned one.
TEST_F(VideoLoading, FramesSpreadOverAClipAreDistinctAndInTimeOrder) {
  // Twelve seconds: the first and last are left out whole.
  constexpr int kFrames = 60, kSpread = 8, kPerSecond = 5;
  for (const auto& [name, how] :
       {std::pair("long.mp4", VideoEncoding{.frames = kFrames, .framesPerSecond = kPerSecond, .keyFrameEvery = 25}),
        std::pair("held.mov", VideoEncoding{.container = "mov", .frames = kFrames, .framesPerSecond = kPerSecond, .clockwiseTurn = 90})}) {
    SCOPED_TRACE(name);
    const QString path = clip(QString::fromLatin1(name), how);
    ASSERT_FALSE(path.isEmpty());
    int previous = -1;
    for (int index = 0; index < kSpread; ++index) {
      const LoadResult result = loadPicture(path, {}, std::nullopt, {index, kSpread});
      ASSERT_TRUE(result.ok()) << index << ": " << result.error.toStdString();
      EXPECT_EQ(result.picture.natural, displaySize(how));
      expectUpright(result.picture.pixels, name);
      // The band's grey, through a lossy codec, tells the frame to within one.
      const int shown = counterShown(result.picture.pixels, kFrames);
      ASSERT_TRUE(result.picture.video);
      // The container's length ends where its last frame begins.
      EXPECT_DOUBLE_EQ(result.picture.video->seconds, double(kFrames - 1) / kPerSecond);
      const double time = video_decoder::spreadSeconds(result.picture.video->seconds, {index, kSpread});
      const int sought = int(std::ceil(time * kPerSecond - 1e-6));
      EXPECT_NEAR(shown, sought, 1) << "frame " << index << " at " << time << " s";
      EXPECT_GT(shown, previous);
      EXPECT_GE(sought, kPerSecond);
      EXPECT_LT(sought, kFrames - kPerSecond);
      EXPECT_DOUBLE_EQ(result.picture.video->frameSeconds, double(sought) / kPerSecond);
      previous = shown;
    }
  }
}

// A clip shorter than two seconds keeps a tenth at each end instead; a length the container does
// not give spreads the frames a second apart.
TEST(SpreadFrames, LeaveOutTheEndsOfAnyLength) {
  EXPECT_DOUBLE_EQ(video_decoder::spreadSeconds(100, {0, 4}), 1 + 98 * 0.125);
  EXPECT_DOUBLE_EQ(video_decoder::spreadSeconds(100, {3, 4}), 1 + 98 * 0.875);
  EXPECT_DOUBLE_EQ(video_decoder::spreadSeconds(1, {0, 1}), 0.5);
  EXPECT_DOUBLE_EQ(video_decoder::spreadSeconds(1, {0, 2}), 0.1 + 0.8 * 0.25);
  EXPECT_DOUBLE_EQ(video_decoder::spreadSeconds(0, {5, 16}), 5);
}

// A clip that is one flat colour from start to end (a recording with the lens covered) is still
// shown, by the liveliest of the frames looked at, rather than refused.
TEST_F(VideoLoading, AClipWithNothingButBlankFramesIsStillShown) {
  const QString path = clip(QStringLiteral("lens-cap.mp4"), {.blankFrames = 20});
  ASSERT_FALSE(path.isEmpty());
  const LoadResult result = loadPicture(path, kCell);
  ASSERT_TRUE(result.ok()) << result.error.toStdString();
  EXPECT_EQ(result.picture.natural, QSize(64, 48));
  EXPECT_TRUE(nearColour(result.picture.pixels.pixel(5, 5), qRgb(128, 128, 128), 12)) << std::hex << result.picture.pixels.pixel(5, 5);
}

// Ordered and captioned as a photo is: by the container's creation time, stored in UTC and
// shown as the local clock read it; a clip without one has no date of its own.
TEST_F(VideoLoading, TakeTheirDateFromTheContainersCreationTime) {
  const QString dated = clip(QStringLiteral("dated.mp4"), {.creationTime = "2024-05-01T10:20:30.000000Z"});
  const QString undated = clip(QStringLiteral("undated.mov"), {.container = "mov"});
  ASSERT_FALSE(dated.isEmpty());
  ASSERT_FALSE(undated.isEmpty());
  const QDateTime expected = QDateTime(QDate(2024, 5, 1), QTime(10, 20, 30), QTimeZone::utc()).toLocalTime();

  EXPECT_EQ(loadPicture(dated).picture.taken, expected);
  EXPECT_EQ(dateTaken(dated), std::optional<QDateTime>(expected));
  const LoadResult plain = loadPicture(undated);
  ASSERT_TRUE(plain.ok());
  EXPECT_FALSE(plain.picture.taken.isValid());
  EXPECT_EQ(dateTaken(undated), std::nullopt);
}

// The text of a reason given with a detail, up to the detail.
QString upToDetail(const std::function<QString(const QString&)>& reason) {
  const QString text = reason(QStringLiteral("\x01"));
  return text.left(text.indexOf(u'\x01'));
}

struct BadVideo {
  const char* name;
  std::function<QByteArray()> bytes;
  std::function<QString()> reasonStart;  // how the reason must start
};

QByteArray goodClip() {
  QString ignored;
  return encodeVideo({}, &ignored);
}

QByteArray mpeg2Clip() {
  QString ignored;
  return encodeVideo({.container = "mpegts", .codec = "mpeg2video"}, &ignored);
}

const BadVideo kBadVideos[] = {
    {"empty.mp4", [] { return QByteArray(); }, [] { return reason_texts::emptyFile(); }},
    {"song.mp4",
     [] {
       QString ignored;
       return encodeAudioOnly(&ignored);
     },
     [] { return reason_texts::audioOnlyVideo(); }},
    {"notes.mov", [] { return QByteArray("Not a video at all, only words.\n").repeated(64); },
     [] { return upToDetail(reason_texts::unreadableVideo); }},
    {"cut-in-half.mp4", [] { return goodClip().first(goodClip().size() / 2); },
     [] { return upToDetail(reason_texts::unreadableVideo); }},
    {"frames-zeroed.mp4", [] { return framesZeroed(goodClip()); }, [] { return upToDetail(reason_texts::noVideoFrame); }},
    // Frames coded at 64 × 48 in a stream whose headers declare more than 8K (at 4:3, as the
    // stream is shown): refused by what they declare, before a decoder sets up frames of that size.
    {"just-beyond-8k.mts", [] { return withDeclaredSize(mpeg2Clip(), {7040, 5280}); },
     [] { return reason_texts::tooLarge(7040, 5280); }},
    {"twelve-k.m2ts", [] { return withDeclaredSize(mpeg2Clip(), {12000, 9000}); },
     [] { return reason_texts::tooLarge(12000, 9000); }},
};

void PrintTo(const BadVideo& file, std::ostream* out) { *out << file.name; }

class BadVideos : public VideoLoading, public ::testing::WithParamInterface<BadVideo> {};

// Each is refused with its own reason, at once, whether read for a cell or whole, and costs no
// more memory than its few bytes and 64 × 48 frames need, whatever size it declares.
TEST_P(BadVideos, AreRefusedWithTheirReason) {
  const BadVideo& c = GetParam();
  const QByteArray bytes = c.bytes();
  ASSERT_TRUE(bytes.isEmpty() == (QByteArray(c.name) == "empty.mp4")) << c.name << " could not be made";
  const QString path = write(QString::fromLatin1(c.name), bytes);
  const HangGuard guard(c.name, std::chrono::seconds(60));
  const LargestAllocation allocation;
  for (const DrawArea area : {DrawArea(kCell), DrawArea()}) {
    const LoadResult result = loadPicture(path, area);
    EXPECT_FALSE(result.ok()) << c.name;
    EXPECT_TRUE(result.error.startsWith(c.reasonStart())) << c.name << ": " << result.error.toStdString();
  }
  EXPECT_EQ(video_decoder::readInfo(path).has_value(), QByteArray(c.name) == "frames-zeroed.mp4");
  // A luma plane of 8K alone is 33 MB.
  if (const std::optional<std::size_t> largest = allocation.bytes()) {
    EXPECT_LT(*largest, 16u << 20) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, BadVideos, ::testing::ValuesIn(kBadVideos), [](const auto& info) {
  return QString::fromLatin1(info.param.name).replace(u'.', u'_').replace(u'-', u'_').toStdString();
});

// A container claiming a million hours sends the tenth of its length far past its last frame:
// the clip is still shown, by its last frames, in no more time than a short clip takes.
TEST_F(VideoLoading, AClaimedLengthOfAMillionHoursStillShowsAFrameInTime) {
  QString error;
  const QByteArray matroska = encodeVideo({.container = "matroska"}, &error);
  ASSERT_FALSE(matroska.isEmpty()) << error.toStdString();
  const QByteArray claimed = withClaimedLength(matroska, 3600.0 * 1e6);
  ASSERT_FALSE(claimed.isEmpty());
  const QString path = write(QStringLiteral("endless.mkv"), claimed);

  const HangGuard guard("a million-hour clip", std::chrono::seconds(60));
  const std::optional<VideoInfo> info = video_decoder::readInfo(path);
  ASSERT_TRUE(info.has_value());
  EXPECT_GT(info->seconds, 3e9);
  const LoadResult result = loadPicture(path, kCell);
  ASSERT_TRUE(result.ok()) << result.error.toStdString();
  expectUpright(result.picture.pixels, "endless.mkv");
}

// Damage in the middle of the coded frames: a frame from what still decodes, or a reason; never
// a crash or a hang.
TEST_F(VideoLoading, AClipScrambledInTheMiddleGivesAFrameOrAReason) {
  QByteArray bytes = goodClip();
  ASSERT_FALSE(bytes.isEmpty());
  for (qsizetype at = bytes.size() / 4; at < bytes.size() / 2; ++at) bytes[at] = char(at * 37);
  const QString path = write(QStringLiteral("scrambled.mp4"), bytes);
  const HangGuard guard("a scrambled clip", std::chrono::seconds(60));
  const LoadResult result = loadPicture(path, kCell);
  EXPECT_TRUE(result.ok() || !result.error.isEmpty());
  EXPECT_TRUE(result.ok() == result.error.isEmpty());
}

}  // namespace
