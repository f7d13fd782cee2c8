#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <optional>
#include <vector>

// The median wall time of several runs of a step, in milliseconds; nothing as soon as one run
// reports failure, so a benchmark never prints a figure for work that was not done.
template <typename Step>
std::optional<double> medianMilliseconds(int runs, const Step& step) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    QElapsedTimer timer;
    timer.start();
    if (!step(i)) return std::nullopt;
    times.push_back(double(timer.nsecsElapsed()) / 1e6);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}
