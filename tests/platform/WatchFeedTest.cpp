#include "engine/feeds/WatchFeed.h"

#include "support/QtPrinters.h"
#include "support/TestImages.h"
#include "support/WaitFor.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Far longer than any pause a test makes, so a file that completes is never taken by settling.
constexpr int kSettlesNever = 60000;
// A writer's pause: many checks long, and longer than the stability time.
constexpr int kPauseMs = 150;

QByteArray encoded(const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(noiseImage({64, 48}).save(&buffer, format));
  return bytes;
}

QByteArray jpeg() { return encoded("JPEG"); }
QByteArray png() { return encoded("PNG"); }
QByteArray webp() { return encoded("WEBP"); }
QByteArray empty() { return {}; }
QByteArray halfAJpeg() {
  const QByteArray whole = jpeg();
  return whole.first(whole.size() / 2);
}

// A folder watched by a feed started in each test, and the names of the files it handed over.
class Feed : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(QDir(temp.path()).mkpath("watched")); }

  void watch(int settleForMs, std::optional<QSet<QString>> known = std::nullopt) {
    feed = std::make_unique<WatchFeed>(FolderWatcher::Timing{10, 50, settleForMs});
    feed->onWaiting = [this] { takeAll(); };
    ASSERT_EQ(feed->start(folder(), std::move(known)), QString());
  }
  void takeAll() {
    while (feed->waiting()) taken << QFileInfo(feed->takeNext()).fileName();
  }
  QString folder() const { return QDir(temp.path()).filePath("watched"); }
  QString path(const QString& name) const { return QDir(folder()).filePath(name); }
  // One open, as one writer's go: bytes added to the end of the file, which is made if need be.
  void append(const QString& name, const QByteArray& bytes) const {
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Append));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  // Lets the feed work for a writer's pause; whether it handed anything over meanwhile.
  bool takesDuringAPause() { return waitFor([&] { return !taken.isEmpty(); }, kPauseMs); }

  QTemporaryDir temp;
  std::unique_ptr<WatchFeed> feed;
  QStringList taken;
};

struct PartWriter {
  const char* name;
  const char* fileName;
  QByteArray (*make)();
  int parts;
};

class FileWrittenInParts : public Feed, public ::testing::WithParamInterface<PartWriter> {};

}  // namespace

// Each part is written in an open of its own and closed, with a pause after it: only the close
// after the last part makes the file whole, and it is taken then, once.
TEST_P(FileWrittenInParts, IsTakenOnceWholeAfterItsLastPart) {
  const PartWriter& writer = GetParam();
  watch(kSettlesNever);
  const QByteArray bytes = writer.make();
  ASSERT_FALSE(bytes.isEmpty());
  const auto end = [&](int part) { return bytes.size() * part / writer.parts; };
  for (int part = 1; part < writer.parts; ++part) {
    append(writer.fileName, bytes.mid(end(part - 1), end(part) - end(part - 1)));
    ASSERT_FALSE(takesDuringAPause()) << "taken after " << end(part) << " of " << bytes.size() << " bytes";
  }
  append(writer.fileName, bytes.mid(end(writer.parts - 1)));
  ASSERT_EQ(QFileInfo(path(writer.fileName)).size(), bytes.size());
  ASSERT_TRUE(waitFor([&] { return !taken.isEmpty(); }));
  EXPECT_FALSE(waitFor([&] { return taken.size() > 1; }, kPauseMs)) << "taken twice";
  EXPECT_EQ(taken, QStringList{writer.fileName});
}

INSTANTIATE_TEST_SUITE_P(Writers, FileWrittenInParts,
                         ::testing::Values(PartWriter{"JpegInTwoOpensWithAPause", "two.jpg", jpeg, 2},
                                           PartWriter{"PngInSmallChunksEachInItsOwnOpen", "chunks.png", png, 6},
                                           PartWriter{"WebpInThreeOpens", "three.webp", webp, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Made and gone before anything was written into it: nothing to place, nothing to report.
TEST_F(Feed, AFileMadeAndRemovedIsNeverTaken) {
  watch(kSettlesNever);
  append("brief.jpg", {});
  ASSERT_FALSE(takesDuringAPause());
  ASSERT_TRUE(QFile::remove(path("brief.jpg")));
  append("marker.jpg", jpeg());
  ASSERT_TRUE(waitFor([&] { return !taken.isEmpty(); }));
  EXPECT_FALSE(waitFor([&] { return taken.size() > 1; }, kPauseMs));
  EXPECT_EQ(taken, QStringList{"marker.jpg"});
}

namespace {

struct NeverWhole {
  const char* name;
  QByteArray (*bytes)();
};

class FileNeverWhole : public Feed, public ::testing::WithParamInterface<NeverWhole> {};

}  // namespace

// It waits aside, so a whole file written after it goes first, and is taken as it is once it has
// stayed unchanged for the settle time (the placement then says what it lacks).
TEST_P(FileNeverWhole, IsTakenOnceSettledAfterWholeFilesThatCameLater) {
  watch(300);
  append("stuck.jpg", GetParam().bytes());
  append("later.jpg", jpeg());
  ASSERT_TRUE(waitFor([&] { return taken.size() >= 2; }));
  EXPECT_EQ(taken, QStringList({"later.jpg", "stuck.jpg"}));
}

INSTANTIATE_TEST_SUITE_P(Files, FileNeverWhole,
                         ::testing::Values(NeverWhole{"Empty", empty}, NeverWhole{"HalfAJpeg", halfAJpeg}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

struct StartCase {
  const char* name;
  std::optional<QSet<QString>> known;
  QStringList taken;
  qsizetype alreadyThere;
};

class FeedStart : public Feed, public ::testing::WithParamInterface<StartCase> {};

}  // namespace

// Given the names an earlier watch dealt with, the start takes the others at once, oldest first,
// files of one time by name; given none, it leaves everything there alone.
TEST_P(FeedStart, TakesTheFilesNotKnownOldestFirst) {
  const QDateTime now = QDateTime::currentDateTime();
  const struct {
    const char* name;
    qint64 age;  // seconds
  } files[] = {{"a-newest.jpg", 10}, {"c.jpg", 20}, {"b.jpg", 20}, {"z-oldest.jpg", 30}, {"dealt-with.jpg", 40}};
  for (const auto& file : files) {
    append(file.name, jpeg());
    QFile touched(path(file.name));
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite) &&
                touched.setFileTime(now.addSecs(-file.age), QFileDevice::FileModificationTime));
  }
  append("notes.txt", "not a picture");
  watch(kSettlesNever, GetParam().known);
  EXPECT_EQ(feed->alreadyThere(), GetParam().alreadyThere);
  EXPECT_EQ(feed->unfinished(), GetParam().taken.size());
  takeAll();
  EXPECT_EQ(taken, GetParam().taken);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, FeedStart,
    ::testing::Values(StartCase{"NothingKnownLeavesThemAlone", std::nullopt, {}, 5},
                      StartCase{"SomeKnown", QSet<QString>{"dealt-with.jpg"},
                                {"z-oldest.jpg", "b.jpg", "c.jpg", "a-newest.jpg"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });
