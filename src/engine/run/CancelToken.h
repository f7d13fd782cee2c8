#pragma once

// Asks a run to stop at its next step: set from a signal handler's event, a CANCEL click or a
// question nobody can answer; read by the run between files.
class CancelToken {
 public:
  void request() { requested_ = true; }
  void reset() { requested_ = false; }
  bool requested() const { return requested_; }

 private:
  bool requested_ = false;
};
