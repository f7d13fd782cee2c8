/*
 * Tests for caption templates: how expandTemplate swaps tokens for a picture's values, how
 * fileTemplateValues derives those values from a path, a Picture and the run's counters, and how
 * the video tokens, showsVideoFacts and templateClock behave. Expansion is checked against one
 * fixed set of values, then against values built from real files whose time is set on disk. Clock
 * cases trace each length range through templateClock.
 */
#include "engine/compose/CaptionTemplate.h"

#include "platform/NativePath.h"
#include "platform/Picture.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Fixed values, so each expected string can be written out in full; the folder holds non-ASCII
// text, so UTF-8 must come through unchanged.
TemplateValues sample() {
  TemplateValues values;
  values.name = QStringLiteral("IMG_0042.JPG");
  values.stem = QStringLiteral("IMG_0042");
  values.folder = QStringLiteral("旅行 2024");
  values.date = QStringLiteral("2024-05-03 14:07");
  values.number = 7;
  values.page = 12;
  values.natural = QSize(4032, 3024);
  values.today = QDate(2026, 1, 2);
  return values;
}

struct ExpansionCase {
  const char* name;
  const char* text;
  const char* expected;
};

class TemplateExpansion : public ::testing::TestWithParam<ExpansionCase> {};

}  // namespace

TEST_P(TemplateExpansion, ReplacesKnownTokensAndKeepsEverythingElse) {
  EXPECT_EQ(expandTemplate(QString::fromUtf8(GetParam().text), sample()), QString::fromUtf8(GetParam().expected));
}

// Braces that do not form a known, exactly cased token stay as typed. In "{{n}}" only the inner
// "{n}" is replaced, which gives "{7}".
INSTANTIATE_TEST_SUITE_P(
    Templates, TemplateExpansion,
    ::testing::Values(
        ExpansionCase{"Empty", "", ""}, ExpansionCase{"PlainText", "写真", "写真"},
        ExpansionCase{"Name", "{name}", "IMG_0042.JPG"}, ExpansionCase{"Stem", "{stem}", "IMG_0042"},
        ExpansionCase{"Folder", "{folder}", "旅行 2024"}, ExpansionCase{"Date", "{date}", "2024-05-03 14:07"},
        ExpansionCase{"RunningNumber", "No.{n}", "No.7"}, ExpansionCase{"Page", "- {page} -", "- 12 -"},
        ExpansionCase{"NaturalSize", "{w}×{h}", "4032×3024"}, ExpansionCase{"Today", "{today}", "2026-01-02"},
        ExpansionCase{"Several", "{folder} / {name} ({n})", "旅行 2024 / IMG_0042.JPG (7)"},
        ExpansionCase{"UnknownTokenKeptAsTyped", "{model} {name}", "{model} IMG_0042.JPG"},
        ExpansionCase{"TokensAreCaseSensitive", "{Name}", "{Name}"},
        ExpansionCase{"LoneOpeningBrace", "a { b {name}", "a { b IMG_0042.JPG"},
        ExpansionCase{"LoneClosingBrace", "} {n} }", "} 7 }"}, ExpansionCase{"Unclosed", "{name", "{name"},
        ExpansionCase{"DoubledBrace", "{{n}}", "{7}"}, ExpansionCase{"EmptyBraces", "{}", "{}"},
        ExpansionCase{"ValueIsNotExpandedAgain", "{folder}", "旅行 2024"}),
    [](const ::testing::TestParamInfo<ExpansionCase>& info) { return std::string(info.param.name); });

TEST(FileTemplateValues, NamesComeFromThePathAndTheDateFromTheCamera) {
  // The image is 4×3 but the natural size is 400×300, so the expected natural size shows it is
  // read from the second field and not from the image.
  Picture picture{QImage(4, 3, QImage::Format_RGB32), QSize(400, 300),
                  QDateTime(QDate(2023, 12, 31), QTime(23, 59, 30), Qt::UTC)};
  // Only the last extension is dropped from the stem ("beach.day.jpeg" gives "beach.day"), and
  // only the last directory becomes the folder.
  const TemplateValues values = fileTemplateValues(QStringLiteral("/photos/夏/beach.day.jpeg"), picture, 3, 2, QDate(2026, 1, 1));
  EXPECT_EQ(values.name, QStringLiteral("beach.day.jpeg"));
  EXPECT_EQ(values.stem, QStringLiteral("beach.day"));
  EXPECT_EQ(values.folder, QStringLiteral("夏"));
  // The camera time 23:59:30 UTC is shown to the minute, as 23:59, with no shift to another zone.
  EXPECT_EQ(values.date, QStringLiteral("2023-12-31 23:59"));
  EXPECT_EQ(values.natural, QSize(400, 300));
  EXPECT_EQ(values.number, 3);
  EXPECT_EQ(values.page, 2);
}

TEST(FileTemplateValues, WithoutACameraDateTheFileTimeIsTheDate) {
  QTemporaryDir temp;
  const QString path = temp.filePath(QStringLiteral("plain.png"));
  ASSERT_TRUE(QImage(4, 3, QImage::Format_RGB32).save(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  const QDateTime when(QDate(2020, 2, 29), QTime(6, 5));
  ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
  file.close();
  // Picture::fromImage carries no camera date, so the date has to come from the file's
  // modification time, given as local time on the line above.
  const TemplateValues values = fileTemplateValues(path, Picture::fromImage(QImage(4, 3, QImage::Format_RGB32)), 1, 1, {});
  EXPECT_EQ(values.date, QStringLiteral("2020-02-29 06:05"));
}

// A name whose bytes are not UTF-8 (from an old camera card) still has its file's time as its date.
TEST(FileTemplateValues, ANameThatIsNotUtf8HasItsFilesTimeToo) {
  QTemporaryDir temp;
  const QString made = temp.filePath(QStringLiteral("plain.png"));
  ASSERT_TRUE(QImage(4, 3, QImage::Format_RGB32).save(made));
  // Two raw bytes that are not valid UTF-8 form the file name, so its path cannot round-trip
  // through an ordinary QString.
  const QByteArray bytes = QFile::encodeName(temp.path()) + "/\xff\xfe.png";
  // POSIX rename uses the bytes exactly as given, with no QString encoding on the way.
  ASSERT_EQ(::rename(QFile::encodeName(made).constData(), bytes.constData()), 0);
  const QString path = native_path::decode(bytes);
  // The first timespec, for the access time, is UTIME_OMIT and leaves it alone; the second sets
  // the modification time to local 2020-02-29 06:05.
  const struct timespec times[2] = {{0, UTIME_OMIT}, {QDateTime(QDate(2020, 2, 29), QTime(6, 5)).toSecsSinceEpoch(), 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, bytes.constData(), times, 0), 0);
  const TemplateValues values = fileTemplateValues(path, Picture::fromImage(QImage(4, 3, QImage::Format_RGB32)), 1, 1, {});
  EXPECT_EQ(values.date, QStringLiteral("2020-02-29 06:05"));
}

// A video's cell answers its length, its frame's time and its codec; a picture's, empty text.
TEST(VideoTokens, ShowAVideosFactsAndNothingForAPicture) {
  TemplateValues video = sample();
  // Length 5025.6 s shows as 1:23:45 with the fraction dropped; frame time 502.2 s shows as 8:22.
  video.video = VideoFrameFacts{5025.6, 502.2, QStringLiteral("H.264")};
  EXPECT_EQ(expandTemplate(QStringLiteral("{codec} {time} / {duration}"), video), QStringLiteral("H.264 8:22 / 1:23:45"));
  // sample() has no video facts, so each video token expands to nothing.
  EXPECT_EQ(expandTemplate(QStringLiteral("[{codec}|{time}|{duration}]"), sample()), QStringLiteral("[||]"));
  // templateClock(0) gives "0:00", yet a zero length leaves {duration} empty.
  video.video->seconds = 0;  // a container that does not say how long it is
  EXPECT_EQ(expandTemplate(QStringLiteral("[{duration}]"), video), QStringLiteral("[]"));

  Picture frame{QImage(4, 3, QImage::Format_RGB32), QSize(1920, 1080), {}, VideoFrameFacts{42.5, 4.2, QStringLiteral("HEVC")}};
  const TemplateValues values = fileTemplateValues(QStringLiteral("/clips/walk.mp4"), frame, 1, 1, QDate(2026, 1, 1),
                                                   {QStringLiteral("{duration}")});
  // Length 42.5 s gives 0:42 and frame time 4.2 s gives 0:04.
  EXPECT_EQ(expandTemplate(QStringLiteral("{name} {duration} {codec} @{time}"), values), QStringLiteral("walk.mp4 0:42 HEVC @0:04"));
}

// A contact sheet's header names the film, and leaves out what its container does not say.
TEST(VideoTokens, VideoSumsUpTheFilm) {
  TemplateValues film = sample();
  film.name = QStringLiteral("walk.mp4");
  film.natural = QSize(1920, 1080);
  film.video = VideoFrameFacts{5025.6, 502.2, QStringLiteral("H.264")};
  EXPECT_EQ(expandTemplate(QStringLiteral("{video}"), film), QStringLiteral("walk.mp4 — 1:23:45, 1920 × 1080, H.264"));
  // With zero length and an empty codec, both parts and their commas are left out, leaving only
  // the name and the size.
  film.video = VideoFrameFacts{0, 1, QString()};
  EXPECT_EQ(expandTemplate(QStringLiteral("{video}"), film), QStringLiteral("walk.mp4 — 1920 × 1080"));
  EXPECT_EQ(expandTemplate(QStringLiteral("[{video}]"), sample()), QStringLiteral("[]"));
}

TEST(VideoTokens, AreFoundInATemplate) {
  for (const char* shows : {"{time}", "at {duration}", "{codec}", "{video}", "{name} {time}"})
    EXPECT_TRUE(showsVideoFacts(QString::fromUtf8(shows))) << shows;
  // A bare word, a differently cased token and an unclosed brace don't count as video tokens.
  for (const char* not_ : {"", "{name}", "{n} time", "{Time}", "{video"}) EXPECT_FALSE(showsVideoFacts(QString::fromUtf8(not_))) << not_;
}

struct ClockCase {
  const char* name;
  double seconds;
  const char* shown;
};

class TemplateClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(TemplateClock, ShowsHoursOnlyWhenThereAreAny) {
  EXPECT_EQ(templateClock(GetParam().seconds), QString::fromLatin1(GetParam().shown));
}

// Seconds are rounded down, so 3599.5 shows as 59:59. Hours appear only from 3600 s and have no
// upper limit (3.6e9 s is 1000000 hours), and a negative length shows as 0:00.
INSTANTIATE_TEST_SUITE_P(
    Lengths, TemplateClock,
    ::testing::Values(ClockCase{"Nothing", 0, "0:00"}, ClockCase{"UnderASecond", 0.96, "0:00"},
                      ClockCase{"SecondsRoundedDown", 42.9, "0:42"}, ClockCase{"Minutes", 83, "1:23"},
                      ClockCase{"JustUnderAnHour", 3599.5, "59:59"}, ClockCase{"AnHour", 3600, "1:00:00"},
                      ClockCase{"Hours", 5025, "1:23:45"}, ClockCase{"AMillionHoursClaimed", 3.6e9, "1000000:00:00"},
                      ClockCase{"NegativeIsNothing", -5, "0:00"}),
    [](const ::testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });
