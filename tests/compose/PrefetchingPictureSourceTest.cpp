#include "engine/compose/PrefetchingPictureSource.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>

using namespace std::chrono_literals;

namespace {

// A loader the test steers: files named "hold…" wait until released, the rest return at once.
// Each result carries the path it was loaded for and the size asked for, so a test sees which
// file it got; files named "bad…" fail.
class ScriptedLoader {
 public:
  LoadResult operator()(const PictureFile& file, DrawArea area) {
    const QString& path = file.path;
    std::unique_lock lock(mutex_);
    started_.push_back(path);
    maxRunning_ = std::max(maxRunning_, ++running_);
    changed_.notify_all();
    changed_.wait(lock, [&] { return !path.startsWith(u"hold") || releaseAll_ || released_.contains(path); });
    --running_;
    finished_.push_back(path);
    changed_.notify_all();
    if (path.startsWith(u"bad")) return {{}, QStringLiteral("cannot read ") + path, {}};
    QImage pixels(1, 1, QImage::Format_RGB32);
    pixels.setText(QStringLiteral("path"), path);
    return {{pixels, area.size}, {}, {}};
  }

  void release(const QString& path) {
    const std::lock_guard lock(mutex_);
    released_ << path;
    changed_.notify_all();
  }
  void releaseAll() {
    const std::lock_guard lock(mutex_);
    releaseAll_ = true;
    changed_.notify_all();
  }
  // Waits for the condition over (started, finished), ten seconds at most; whether it came true.
  // A shorter timeout gives a fault that must not happen the room to show, returning at once
  // when it does.
  template <typename Condition>
  bool waitFor(Condition condition, std::chrono::milliseconds timeout = 10s) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return condition(started_, finished_); });
  }
  QStringList started() {
    const std::lock_guard lock(mutex_);
    return started_;
  }
  int running() {
    const std::lock_guard lock(mutex_);
    return running_;
  }
  int maxRunning() {
    const std::lock_guard lock(mutex_);
    return maxRunning_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  QStringList started_, finished_, released_;
  bool releaseAll_ = false;
  int running_ = 0, maxRunning_ = 0;
};

QString loadedPath(const LoadResult& result) { return result.ok() ? result.picture.pixels.text(QStringLiteral("path")) : result.error; }

QList<PictureFile> names(const char* prefix, int count) {
  QList<PictureFile> files;
  for (int i = 0; i < count; ++i) files << QStringLiteral("%1%2").arg(QString::fromLatin1(prefix)).arg(i);
  return files;
}

// The files of a list of names.
QList<PictureFile> files(std::initializer_list<const char*> names) {
  QList<PictureFile> listed;
  for (const char* name : names) listed << QString::fromLatin1(name);
  return listed;
}

const QSize kCell(320, 240);

// How long a fault that must not happen (a start too many, a call returning too early) is given
// to show itself.
constexpr auto kRoomForAFault = 50ms;

bool moreStartedThan(ScriptedLoader& loader, int count) {
  return loader.waitFor([count](const QStringList& started, const QStringList&) { return started.size() > count; },
                        kRoomForAFault);
}

// Runs the call on a thread of its own; the future tells when it has returned.
template <typename Call>
std::future<void> runAside(Call call) {
  return std::async(std::launch::async, call);
}

class Prefetching : public ::testing::Test {
 protected:
  // A test that fails with files still held must not leave the source's workers blocked.
  void TearDown() override {
    loader.releaseAll();
    source.reset();
  }
  PrefetchingPictureSource& start(int threads, int ahead = 0) {
    source = std::make_unique<PrefetchingPictureSource>(
        threads, [this](const PictureFile& file, DrawArea area) { return loader(file, area); }, ahead);
    return *source;
  }

  ScriptedLoader loader;
  std::unique_ptr<PrefetchingPictureSource> source;
};

}  // namespace

TEST_F(Prefetching, HandsResultsOutInOrderWhateverOrderTheWorkersFinishIn) {
  PrefetchingPictureSource& prefetch = start(3);
  prefetch.expect(files({"hold-a", "hold-b", "hold-c", "d", "bad-e"}), kCell);
  ASSERT_TRUE(loader.waitFor([](const QStringList& started, const QStringList&) { return started.size() == 3; }));
  loader.release("hold-c");
  loader.release("hold-b");
  ASSERT_TRUE(loader.waitFor([](const QStringList&, const QStringList& finished) { return finished.size() >= 2; }));
  loader.release("hold-a");

  QStringList got;
  for (const char* path : {"hold-a", "hold-b", "hold-c", "d", "bad-e"}) got << loadedPath(prefetch.load(QString::fromLatin1(path), kCell));
  EXPECT_EQ(got, QStringList({"hold-a", "hold-b", "hold-c", "d", "cannot read bad-e"}));
}

TEST_F(Prefetching, DecodesNoMoreThanAheadFilesBeforeTheyAreTaken) {
  PrefetchingPictureSource& prefetch = start(2, 3);
  prefetch.expect(names("f", 20), kCell);
  ASSERT_TRUE(loader.waitFor([](const QStringList& started, const QStringList&) { return started.size() == 3; }));
  EXPECT_FALSE(moreStartedThan(loader, 3)) << "a fourth start must not come";
  EXPECT_EQ(loader.started().size(), 3);

  EXPECT_EQ(loadedPath(prefetch.load(QStringLiteral("f0"), kCell)), "f0");
  ASSERT_TRUE(loader.waitFor([](const QStringList& started, const QStringList&) { return started.size() == 4; }));
  EXPECT_FALSE(moreStartedThan(loader, 4));
  EXPECT_EQ(loader.started().size(), 4);
  EXPECT_LE(loader.maxRunning(), 2);
}

TEST_F(Prefetching, StopStartsNothingMoreAndReturnsOnlyOnceRunningDecodesEnded) {
  PrefetchingPictureSource& prefetch = start(2);
  prefetch.expect(names("hold", 50), kCell);
  ASSERT_TRUE(loader.waitFor([](const QStringList& started, const QStringList&) { return started.size() == 2; }));
  std::future<void> stopped = runAside([&] { prefetch.stop(); });
  EXPECT_EQ(stopped.wait_for(kRoomForAFault), std::future_status::timeout) << "returned while files decode";
  loader.releaseAll();
  ASSERT_EQ(stopped.wait_for(10s), std::future_status::ready);
  EXPECT_EQ(loader.running(), 0);
  EXPECT_FALSE(moreStartedThan(loader, 2));
  EXPECT_EQ(loader.started().size(), 2);

  // The next drop is served as usual.
  prefetch.expect(files({"next"}), kCell);
  EXPECT_EQ(loadedPath(prefetch.load(QStringLiteral("next"), kCell)), "next");
}

TEST_F(Prefetching, LoadsThatDoNotMatchWhatWasExpectedAreDecodedOnTheSpot) {
  PrefetchingPictureSource& prefetch = start(1);
  prefetch.expect(files({"a", "b", "c"}), kCell);

  const LoadResult other = prefetch.load(QStringLiteral("elsewhere"), kCell);
  EXPECT_EQ(loadedPath(other), "elsewhere");
  const LoadResult resized = prefetch.load(QStringLiteral("a"), QSize(100, 100));  // the grid changed meanwhile
  EXPECT_EQ(resized.picture.natural, QSize(100, 100));
  // Passing over a and b gives them up; c still comes from the queue, at the expected size.
  const LoadResult c = prefetch.load(QStringLiteral("c"), kCell);
  EXPECT_EQ(loadedPath(c), "c");
  EXPECT_EQ(c.picture.natural, kCell);
  EXPECT_EQ(loadedPath(prefetch.load(QStringLiteral("a"), kCell)), "a");
  EXPECT_EQ(loader.started().count("c"), 1);
}

TEST_F(Prefetching, DestroyedMidDropItEndsItsWorkers) {
  start(2);
  source->expect(names("hold", 10), kCell);
  ASSERT_TRUE(loader.waitFor([](const QStringList& started, const QStringList&) { return started.size() == 2; }));
  std::future<void> destroyed = runAside([&] { source.reset(); });
  EXPECT_EQ(destroyed.wait_for(kRoomForAFault), std::future_status::timeout) << "destroyed while files decode";
  loader.releaseAll();
  ASSERT_EQ(destroyed.wait_for(10s), std::future_status::ready);
  EXPECT_EQ(loader.running(), 0);
  EXPECT_EQ(loader.started().size(), 2);
}
