#pragma once

#include "controls/Controls.h"

#include <cstdint>

// The index of the selected option of a control array; 0 when none is selected.
inline std::int32_t GetOptionIndex(const OptionGroup& options) {
  std::int32_t index = 0;
  for (int i = 0; i < options.count(); ++i) index += i * (options[i].value() ? 1 : 0);
  return index;
}
