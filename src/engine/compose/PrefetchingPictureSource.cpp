/*
 * Keeps the expected files of a drop in order in entries_, with next_ marking the first one the
 * caller has not taken and dispatched_ the first no worker has started. Workers claim entries at
 * dispatched_ while fewer than ahead_ lie between next_ and it. load searches forward from next_,
 * gives up the entries it passes over, and either takes a decoded result, waits for one being
 * decoded, or decodes the file itself. All this state is guarded by mutex_, and every change is
 * announced on changed_. generation_ changes with each new drop, so a result that arrives late is
 * dropped.
 */
#include "engine/compose/PrefetchingPictureSource.h"

#include <algorithm>

PrefetchingPictureSource::PrefetchingPictureSource(int threads, Loader loader, int ahead)
    : loader_(std::move(loader)),
      ahead_(std::size_t(std::max({1, threads, ahead > 0 ? ahead : 8 * threads}))) {
  // The workers start at once and wait in work() until there are entries.
  for (int i = 0; i < std::max(1, threads); ++i) workers_.emplace_back([this] { work(); });
}

PrefetchingPictureSource::~PrefetchingPictureSource() {
  {
    const std::lock_guard lock(mutex_);
    // closing_ is set under the lock, so no waiting worker misses it. The joins below wait for any
    // decode already under way.
    closing_ = true;
    discardLocked();
  }
  changed_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void PrefetchingPictureSource::expect(const QList<PictureFile>& files, DrawArea area) {
  {
    const std::lock_guard lock(mutex_);
    // Raising the generation here means a worker still decoding a file of the previous drop throws
    // its result away.
    discardLocked();
    entries_.reserve(std::size_t(files.size()));
    for (const PictureFile& file : files) entries_.push_back({file, State::Waiting, {}});
    area_ = area;
  }
  changed_.notify_all();
}

LoadResult PrefetchingPictureSource::load(const PictureFile& file, DrawArea area) {
  std::unique_lock lock(mutex_);
  const auto from = entries_.begin() + std::ptrdiff_t(next_);
  // The search starts at next_, so a file listed twice matches its earliest entry not yet taken.
  const auto found = std::find_if(from, entries_.end(), [&](const Entry& entry) { return entry.file == file; });
  // The lock is released before a direct decode, so workers and other loads are not held up by it.
  if (area != area_ || found == entries_.end()) {
    lock.unlock();
    return loader_(file, area);
  }
  // Files the caller passed over are given up, so they hold no memory and no place ahead.
  for (auto skipped = from; skipped != found; ++skipped) {
    // A worker still decoding a skipped entry finds it no longer Decoding and discards its result.
    skipped->state = State::Taken;
    skipped->result = {};
  }
  const std::size_t index = std::size_t(found - entries_.begin());
  next_ = index + 1;
  Entry& entry = *found;
  if (entry.state == State::Waiting) {
    // Not started yet: decoding it here is quicker than waiting for a worker to be free.
    entry.state = State::Taken;
    // Entries up to and including this one are never started by a worker. This keeps next_ at or
    // below dispatched_, so the window in hasWorkLocked cannot underflow.
    dispatched_ = std::max(dispatched_, next_);
    lock.unlock();
    changed_.notify_all();
    return loader_(file, area);
  }
  changed_.wait(lock, [&] { return entry.state != State::Decoding; });
  LoadResult result = std::move(entry.result);
  entry.state = State::Taken;
  entry.result = {};
  lock.unlock();
  changed_.notify_all();  // a place ahead is free again
  return result;
}

void PrefetchingPictureSource::stop() {
  std::unique_lock lock(mutex_);
  discardLocked();
  changed_.notify_all();
  // Workers lower decoding_ only after their loader returns, so this waits out every decode in
  // flight.
  changed_.wait(lock, [this] { return decoding_ == 0; });
}

void PrefetchingPictureSource::discardLocked() {
  ++generation_;
  entries_.clear();
  next_ = 0;
  dispatched_ = 0;
}

bool PrefetchingPictureSource::hasWorkLocked() const {
  // For example, with ahead_ 16 and next_ 3, workers may start entries up to 18.
  return dispatched_ < entries_.size() && dispatched_ - next_ < ahead_;
}

void PrefetchingPictureSource::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return closing_ || hasWorkLocked(); });
    if (closing_) return;
    // The entry is claimed and its file and area copied under the lock. The decode then runs
    // unlocked, so load and other workers go on meanwhile.
    const std::size_t index = dispatched_++;
    const std::uint64_t generation = generation_;
    entries_[index].state = State::Decoding;
    const PictureFile file = entries_[index].file;
    const DrawArea area = area_;
    ++decoding_;
    lock.unlock();
    LoadResult result = loader_(file, area);
    lock.lock();
    --decoding_;
    // The result is kept only if its drop is still current and the caller has not already given
    // the entry up.
    if (generation == generation_ && entries_[index].state == State::Decoding) {
      entries_[index].result = std::move(result);
      entries_[index].state = State::Decoded;
    }
    changed_.notify_all();
  }
}
