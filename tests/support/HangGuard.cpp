/*
 * A watcher thread waits on a condition variable for up to limit. If the destructor has not set
 * done_ by then, it prints the guarded name and ends the whole process.
 */
#include "support/HangGuard.h"

#include <cstdio>
#include <cstdlib>

HangGuard::HangGuard(std::string what, std::chrono::seconds limit)
    : watcher_([this, what = std::move(what), limit] {
        std::unique_lock lock(mutex_);
        if (finished_.wait_for(lock, limit, [this] { return done_; })) return;
        std::fprintf(stderr, "HANG: %s did not finish within %lld s\n", what.c_str(), static_cast<long long>(limit.count()));
        std::fflush(stderr);
        // _Exit skips destructors and atexit handlers, so a thread that is stuck cannot block the
        // exit.
        std::_Exit(EXIT_FAILURE);
      }) {}

HangGuard::~HangGuard() {
  {
    const std::lock_guard lock(mutex_);
    done_ = true;
  }
  finished_.notify_all();
  watcher_.join();
}
