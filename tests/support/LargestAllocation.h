#pragma once

#include <cstddef>
#include <optional>

// The largest single block allocated while it lives, on any thread, as AddressSanitizer reports
// each allocation to a hook: a decoder that sets up frames for what a file merely declares shows
// here even when it never touches them. Without the sanitizer there is no hook, and no figure.
class LargestAllocation {
 public:
  LargestAllocation();
  LargestAllocation(const LargestAllocation&) = delete;
  LargestAllocation& operator=(const LargestAllocation&) = delete;

  std::optional<std::size_t> bytes() const;
};
