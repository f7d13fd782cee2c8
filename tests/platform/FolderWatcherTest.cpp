#include "platform/FolderWatcher.h"
#include "support/QtPrinters.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

bool wantedName(const QString& name) { return name.endsWith(u".jpg"); }

// A folder watched from the start of each test, what the watcher reported, and a folder beside
// it where files are made before they are moved in.
class WatchedFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir(temp.path()).mkpath("watched") && QDir(temp.path()).mkpath("outside"));
    write(path("watched/there-before.jpg"), "old");
    write(path("watched/notes.jpg.txt"), "not wanted");
    watcher.onArrived = [this](const QString& file) { arrived << QFileInfo(file).fileName(); };
    watcher.onFolderGone = [this] { gone = true; };
    ASSERT_EQ(watcher.start(path("watched")), QString());
  }
  QString path(const QString& name) const { return QDir(temp.path()).filePath(name); }
  static void write(const QString& file, const QByteArray& bytes) {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
  }
  bool hasArrived(const QString& name) const { return arrived.contains(name); }

  QTemporaryDir temp;
  // Stability is judged quickly here, so a file taken too early would show at once.
  FolderWatcher watcher{wantedName, {10, 50}};
  QStringList arrived;
  bool gone = false;
};

}  // namespace

TEST_F(WatchedFolder, FilesThereAtTheStartAreCountedButNotReported) {
  EXPECT_EQ(watcher.alreadyThere(), 1);
  write(path("watched/new.jpg"), "new");
  ASSERT_TRUE(waitFor([&] { return hasArrived("new.jpg"); }));
  EXPECT_EQ(arrived, QStringList{"new.jpg"});
}

// A slow writer that pauses far longer than the stability time still holds the file open: it is
// not taken until closed, though a file judged by size alone would have been taken long before.
TEST_F(WatchedFolder, AFileStillOpenForWritingIsNotTakenWhateverItsPauses) {
  const int writer = ::open(QFile::encodeName(path("watched/slow.jpg")).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::write(writer, "first half", 10), 10);
  write(path("outside/linked.jpg"), "whole");
  ASSERT_EQ(::link(QFile::encodeName(path("outside/linked.jpg")).constData(),
                   QFile::encodeName(path("watched/linked.jpg")).constData()), 0);
  ASSERT_TRUE(waitFor([&] { return hasArrived("linked.jpg"); }));
  waitFor([] { return false; }, 300);  // six times the stability time
  EXPECT_FALSE(hasArrived("slow.jpg"));
  ASSERT_EQ(::write(writer, " and the rest", 13), 13);
  ::close(writer);
  ASSERT_TRUE(waitFor([&] { return hasArrived("slow.jpg"); }));
  EXPECT_EQ(QFileInfo(path("watched/slow.jpg")).size(), 23);
}

// A hard link brings a file written elsewhere: it is complete as it appears, not once it has stayed
// unchanged for the stability time (a minute here).
TEST(WatchedFolderLinks, AHardLinkIsCompleteAtOnce) {
  QTemporaryDir temp;
  const QDir root(temp.path());
  ASSERT_TRUE(root.mkpath("watched"));
  FolderWatcher watcher(wantedName, {10, 60000, 60000});
  QStringList arrived;
  watcher.onArrived = [&](const QString& file) { arrived << QFileInfo(file).fileName(); };
  ASSERT_EQ(watcher.start(root.filePath("watched")), QString());
  QFile outside(root.filePath("outside.jpg"));
  ASSERT_TRUE(outside.open(QIODevice::WriteOnly) && outside.write("whole") == 5);
  outside.close();
  ASSERT_EQ(::link(QFile::encodeName(root.filePath("outside.jpg")).constData(),
                   QFile::encodeName(root.filePath("watched/linked.jpg")).constData()), 0);
  ASSERT_TRUE(waitFor([&] { return !arrived.isEmpty(); }, 20000)) << "it waited to be stable";
  EXPECT_EQ(arrived, QStringList{"linked.jpg"});
}

// Renamed in, a file is whole at once; hundreds at once arrive each exactly once, in order.
TEST_F(WatchedFolder, ManyFilesMovedInArriveOnceEachInTheirOrder) {
  QStringList expected;
  for (int i = 0; i < 400; ++i) {
    const QString name = QStringLiteral("p%1.jpg").arg(i, 3, 10, QChar(u'0'));
    write(path("outside/" + name), "picture");
    ASSERT_TRUE(QFile::rename(path("outside/" + name), path("watched/" + name)));
    expected << name;
  }
  ASSERT_TRUE(waitFor([&] { return arrived.size() >= expected.size(); }));
  EXPECT_EQ(arrived, expected);
}

TEST_F(WatchedFolder, AFileGoneBeforeItWasCompleteIsNeverReportedAndItsNameMayComeAgain) {
  write(path("watched/brief.jpg.part"), "x");  // not wanted: ignored throughout
  const int writer = ::open(QFile::encodeName(path("watched/brief.jpg")).constData(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(writer, 0);
  ASSERT_TRUE(QFile::remove(path("watched/brief.jpg")));
  ::close(writer);
  write(path("watched/marker.jpg"), "m");
  ASSERT_TRUE(waitFor([&] { return hasArrived("marker.jpg"); }));
  EXPECT_EQ(arrived, QStringList{"marker.jpg"});

  ASSERT_TRUE(QFile::remove(path("watched/marker.jpg")));
  write(path("watched/marker.jpg"), "again");
  ASSERT_TRUE(waitFor([&] { return arrived.size() == 2; }));
  EXPECT_EQ(arrived, QStringList({"marker.jpg", "marker.jpg"}));
}

struct FolderEnd {
  const char* name;
  bool renamed;  // else removed
};

class WatchedFolderGoes : public WatchedFolder, public ::testing::WithParamInterface<FolderEnd> {};

TEST_P(WatchedFolderGoes, EndsTheWatchWithNotice) {
  if (GetParam().renamed)
    ASSERT_TRUE(QDir(temp.path()).rename("watched", "elsewhere"));
  else
    ASSERT_TRUE(QDir(path("watched")).removeRecursively());
  ASSERT_TRUE(waitFor([&] { return gone; }));
  EXPECT_FALSE(watcher.active());
}

INSTANTIATE_TEST_SUITE_P(Ends, WatchedFolderGoes, ::testing::Values(FolderEnd{"Renamed", true}, FolderEnd{"Removed", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FolderWatcher, AFolderThatCannotBeWatchedGivesTheReason) {
  FolderWatcher watcher;
  EXPECT_FALSE(watcher.start(QStringLiteral("/no/such/folder")).isEmpty());
  EXPECT_FALSE(watcher.active());
}

namespace {

struct Judging {
  const char* name;
  bool checksContent;
};

class EventsLost : public ::testing::TestWithParam<Judging> {};

}  // namespace

// More files are made than the kernel's event queue holds, while no event is read (each file
// makes at least four: made, opened, written, closed), so the events of the last ones are lost.
// Those are found again by listing the folder: judged by stability alone they become stable at
// one check, read whole they are taken at once; either way every file is reported once, in the
// order written (modification time, then name, which here follows the order written too).
TEST_P(EventsLost, EveryFileIsReportedOnceInTheOrderWritten) {
  QFile limit(QStringLiteral("/proc/sys/fs/inotify/max_queued_events"));
  const int queued = limit.open(QIODevice::ReadOnly) ? limit.readAll().trimmed().toInt() : 0;
  if (queued <= 0 || queued > 60000)
    GTEST_SKIP() << "the kernel's event queue holds " << queued << " events: too many files to make to fill it";
  QTemporaryDir temp;
  const std::function<bool(const QString&)> readsWhole = [](const QString&) { return true; };
  FolderWatcher watcher(wantedName, {10, 50}, GetParam().checksContent ? readsWhole : nullptr);
  QStringList arrived;
  watcher.onArrived = [&](const QString& file) { arrived << QFileInfo(file).fileName(); };
  ASSERT_EQ(watcher.start(temp.path()), QString());
  QStringList written;
  for (int i = 0; i < queued / 3 + 64; ++i) {
    written << QStringLiteral("f%1.jpg").arg(i, 6, 10, QChar(u'0'));
    QFile file(temp.filePath(written.last()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("picture") == 7);
  }
  ASSERT_TRUE(waitFor([&] { return arrived.size() >= written.size(); }, 30000)) << arrived.size() << " reported";
  ASSERT_EQ(arrived.size(), written.size());
  const auto [reported, expected] = std::mismatch(arrived.cbegin(), arrived.cend(), written.cbegin());
  EXPECT_TRUE(reported == arrived.cend())
      << "reported " << reported->toStdString() << " where " << expected->toStdString() << " was written";
}

INSTANTIATE_TEST_SUITE_P(Judged, EventsLost,
                         ::testing::Values(Judging{"ByStability", false}, Judging{"ByContent", true}),
                         [](const auto& info) { return std::string(info.param.name); });
