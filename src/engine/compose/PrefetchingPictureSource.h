#pragma once

#include "engine/compose/FittedPicture.h"
#include "platform/PictureSource.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Decodes the next files of a drop on worker threads while the caller places the current one.
// Results are handed out in the order expected, whatever order the workers finish in. At most
// `ahead` files are decoding or decoded and not yet taken, each reduced to its cell's size by
// the default loader, so memory stays bounded however many files a drop holds. A load that does
// not match what was expected is decoded on the spot.
class PrefetchingPictureSource : public PictureSource {
 public:
  using Loader = std::function<LoadResult(const PictureFile& file, DrawArea area)>;

  // threads >= 1 workers; ahead >= threads, or eight per worker when 0: deep enough to ride over
  // a page turn on the placing thread, while each waiting picture holds about a cell's pixels.
  // The loader must be safe to call from several threads at once.
  explicit PrefetchingPictureSource(int threads, Loader loader = &loadFittedPicture, int ahead = 0);
  ~PrefetchingPictureSource() override;
  PrefetchingPictureSource(const PrefetchingPictureSource&) = delete;
  PrefetchingPictureSource& operator=(const PrefetchingPictureSource&) = delete;

  void expect(const QList<PictureFile>& files, DrawArea area) override;
  LoadResult load(const PictureFile& file, DrawArea area) override;
  // Drops every pending file and returns once no worker decodes for this drop any more.
  void stop() override;

 private:
  enum class State { Waiting, Decoding, Decoded, Taken };
  struct Entry {
    PictureFile file;
    State state = State::Waiting;
    LoadResult result;
  };

  void work();
  bool hasWorkLocked() const;
  void discardLocked();

  const Loader loader_;
  const std::size_t ahead_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Entry> entries_;
  DrawArea area_;
  std::size_t next_ = 0;        // the first entry not yet taken
  std::size_t dispatched_ = 0;  // the first entry no worker has started
  std::uint64_t generation_ = 0;  // a worker's result for an older drop is thrown away
  int decoding_ = 0;
  bool closing_ = false;
  std::vector<std::thread> workers_;
};
