#include "compose/PrefetchingPictureSource.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace std::chrono_literals;

namespace {

// A loader the test steers: files named "hold…" wait until released, the rest return at once.
// Each result carries the path it was loaded for and the size asked for, so a test sees which
// file it got; files named "bad…" fail.
class ScriptedLoader {
 public:
  LoadResult operator()(const QString& path, QSize fitInto) {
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
    return {{pixels, fitInto}, {}, {}};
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
  // Waits up to ten seconds for the condition over (started, finished); whether it came true.
  template <typename Condition>
  bool waitFor(Condition condition) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, 10s, [&] { return condition(started_, finished_); });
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

QStringList names(const char* prefix, int count) {
  QStringList paths;
  for (int i = 0; i < count; ++i) paths << QStringLiteral("%1%2").arg(QString::fromLatin1(prefix)).arg(i);
  return paths;
}

const QSize kCell(320, 240);

class Prefetching : public ::testing::Test {
 protected:
  // A test that fails with files still held must not leave the source's workers blocked.
  void TearDown() override {
    loader.releaseAll();
    source.reset();
  }
  PrefetchingPictureSource& start(int threads, int ahead = 0) {
    source = std::make_unique<PrefetchingPictureSource>(
        threads, [this](const QString& path, QSize fitInto) { return loader(path, fitInto); }, ahead);
    return *source;
  }

  ScriptedLoader loader;
  std::unique_ptr<PrefetchingPictureSource> source;
};

}  // namespace

TEST_F(Prefetching, HandsResultsOutInOrderWhateverOrderTheWorkersFinishIn) {
  PrefetchingPictureSource& prefetch = start(3);
  prefetch.expect({"hold-a", "hold-b", "hold-c", "d", "bad-e"}, kCell);
  ASSERT_TRUE(loader.waitFor([](const QStringList& started, const QStringList&) { return started.size() == 3; }));
  loader.release("hold-c");
  loader.release("hold-b");
  ASSERT_TRUE(loader.waitFor([](const QStringList&, const QStringList& finished) { return finished.size() >= 2; }));
  loader.release("hold-a");

  QStringList got;
  for (const char* path : {"hold-a", "hold-b", "hold-c", "d", "bad-e"}) got << loadedPath(prefetch.load(path, kCell));
  EXPECT_EQ(got, QStringList({"hold-a", "hold-b", "hold-c", "d", "cannot read bad-e"}));
}

TEST_F(Prefetching, DecodesNoMoreThanAheadFilesBeforeTheyAreTaken) {
  PrefetchingPictureSource& prefetch = start(2, 3);
  prefetch.expect(names("f", 20), kCell);
  ASSERT_TRUE(loader.waitFor([](const QStringList& started, const QStringList&) { return started.size() == 3; }));
  std::this_thread::sleep_for(30ms);  // room for a fourth start, which must not come
  EXPECT_EQ(loader.started().size(), 3);

  EXPECT_EQ(loadedPath(prefetch.load("f0", kCell)), "f0");
  ASSERT_TRUE(loader.waitFor([](const QStringList& started, const QStringList&) { return started.size() == 4; }));
  std::this_thread::sleep_for(30ms);
  EXPECT_EQ(loader.started().size(), 4);
  EXPECT_LE(loader.maxRunning(), 2);
}

TEST_F(Prefetching, StopStartsNothingMoreAndReturnsOnlyOnceRunningDecodesEnded) {
  PrefetchingPictureSource& prefetch = start(2);
  prefetch.expect(names("hold", 50), kCell);
  ASSERT_TRUE(loader.waitFor([](const QStringList& started, const QStringList&) { return started.size() == 2; }));
  std::thread releaser([this] {
    std::this_thread::sleep_for(20ms);
    loader.releaseAll();
  });
  prefetch.stop();
  EXPECT_EQ(loader.running(), 0);
  releaser.join();
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(loader.started().size(), 2);

  // The next drop is served as usual.
  prefetch.expect({"next"}, kCell);
  EXPECT_EQ(loadedPath(prefetch.load("next", kCell)), "next");
}

TEST_F(Prefetching, LoadsThatDoNotMatchWhatWasExpectedAreDecodedOnTheSpot) {
  PrefetchingPictureSource& prefetch = start(1);
  prefetch.expect({"a", "b", "c"}, kCell);

  const LoadResult other = prefetch.load("elsewhere", kCell);
  EXPECT_EQ(loadedPath(other), "elsewhere");
  const LoadResult resized = prefetch.load("a", QSize(100, 100));  // the grid changed meanwhile
  EXPECT_EQ(resized.picture.natural, QSize(100, 100));
  // Passing over a and b gives them up; c still comes from the queue, at the expected size.
  const LoadResult c = prefetch.load("c", kCell);
  EXPECT_EQ(loadedPath(c), "c");
  EXPECT_EQ(c.picture.natural, kCell);
  EXPECT_EQ(loadedPath(prefetch.load("a", kCell)), "a");
  EXPECT_EQ(loader.started().count("c"), 1);
}

TEST_F(Prefetching, DestroyedMidDropItEndsItsWorkers) {
  start(2);
  source->expect(names("hold", 10), kCell);
  ASSERT_TRUE(loader.waitFor([](const QStringList& started, const QStringList&) { return started.size() == 2; }));
  std::thread releaser([this] {
    std::this_thread::sleep_for(10ms);
    loader.releaseAll();
  });
  source.reset();
  releaser.join();
  EXPECT_EQ(loader.running(), 0);
  EXPECT_EQ(loader.started().size(), 2);
}
