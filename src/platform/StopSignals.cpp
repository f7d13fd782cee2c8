/*
 * Uses a self-pipe. The handler writes a byte into a non-blocking pipe, and a QSocketNotifier on
 * the read end calls takePending from the event loop. takePending drains the pipe and runs onStop
 * once, however many signals came. The pipe ends are file-wide, so only one StopSignals may exist
 * at a time.
 */
#include "platform/StopSignals.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace {

// Ctrl+C, a service manager's or the session's end, and the terminal going away at log-out.
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

int pipeEnds[2] = {-1, -1};

// errno is saved and restored because write may change it under the interrupted code. The result
// is ignored: a full pipe already holds a pending stop.
void requestStop(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
  errno = saved;
}

void handle(int signal, void (*handler)(int)) {
  struct sigaction action{};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // SA_RESTART makes system calls interrupted by the signal resume instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  ::sigaction(signal, &action, nullptr);
}

sigset_t stopSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kStopSignals) sigaddset(&set, signal);
  return set;
}

}  // namespace

void StopSignals::holdUntilTaken() {
  const sigset_t set = stopSignalSet();
  ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

StopSignals::StopSignals(std::function<void()> onStop) : onStop_(std::move(onStop)) {
  // If the pipe cannot be made, no handlers are set and the signals stay as they were, still held
  // after holdUntilTaken.
  if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { takePending(); });
  for (const int signal : kStopSignals) handle(signal, requestStop);
  // One held back until now is handled as it is let through.
  const sigset_t set = stopSignalSet();
  ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

void StopSignals::takePending() {
  if (pipeEnds[0] < 0) return;
  char bytes[16];
  bool came = false;
  while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) came = true;
  if (came && onStop_) onStop_();
}

StopSignals::~StopSignals() {
  // Default handling comes back before the pipe closes, so no handler writes into a closed
  // descriptor.
  for (const int signal : kStopSignals) handle(signal, SIG_DFL);
  notifier_.reset();
  for (int& end : pipeEnds) {
    if (end >= 0) ::close(end);
    end = -1;
  }
}
