#pragma once

#include <QSocketNotifier>

#include <functional>
#include <memory>

// SIGINT, SIGTERM and SIGHUP turned into an event of the event loop: the handler only writes a byte into
// a pipe, and onStop runs from the loop, between two files, never inside the handler. The
// default handling comes back when this goes. One at a time.
class StopSignals {
 public:
  explicit StopSignals(std::function<void()> onStop);
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // Holds the stop signals back from now until a StopSignals takes them, so one that comes in the
  // first moments of a run, before its handlers are set, stops it as any later one would instead
  // of ending it at once. Called before any thread starts: threads started later keep them held,
  // and only the thread that takes them hears them.
  static void holdUntilTaken();

  // Runs onStop now if a signal came since: for work that runs long between two visits to the
  // event loop (a queue of files placed one after another), asked between two pieces of it.
  void takePending();

 private:
  std::function<void()> onStop_;
  std::unique_ptr<QSocketNotifier> notifier_;
};
