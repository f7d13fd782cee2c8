#pragma once

#include <span>

class Form1;
class TextBox;

// One of the stored settings: its key, the text a first run (or a value the control cannot take)
// falls back to, and the control that holds it. A text field keeps the text as typed; any other
// control holds a number.
struct StoredSetting {
  const char* key;
  const char* defaultText;
  TextBox Form1::*field = nullptr;
  // For a number: puts it into the control (false when the control cannot take it), and reads it.
  bool (*setNumber)(Form1& form, int value) = nullptr;
  int (*number)(const Form1& form) = nullptr;
};

// The thirteen settings in the order they are loaded, which matters: the grid fields raise their
// handlers as typing would, the cell sizes come last so the picture size follows them, and the
// mode is selected after every grid field holds its value.
std::span<const StoredSetting> settingsTable();
