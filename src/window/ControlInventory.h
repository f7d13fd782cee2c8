#pragma once

#include <QString>

#include <span>

// The main window's controls as design data: what each is, where it sits and what it starts as.
// Positions are twips (15 to a pixel at 96 dpi) relative to the container.

enum class ControlKind {
  CommandButton, Frame, PictureBox, Preview, Image, StatusBar, CheckBox, OptionButton, Slider, Label,
  TextBox, SpinButton, ComboList,
};

namespace control_flags {
constexpr unsigned Disabled = 1u << 0;
constexpr unsigned DefaultButton = 1u << 1;   // Enter presses it
constexpr unsigned CancelButton = 1u << 2;    // Esc presses it
constexpr unsigned Hidden = 1u << 3;
constexpr unsigned AlignRight = 1u << 4;
constexpr unsigned AlignCentre = 1u << 5;
constexpr unsigned MultiLineReadOnly = 1u << 6;
constexpr unsigned LargerFont = 1u << 7;      // 9.75 pt instead of 9 pt
constexpr unsigned Number = 1u << 8;          // holds whole numbers up to 32767, each shown whole
}  // namespace control_flags

struct ControlSpec {
  const char* name;
  ControlKind kind;
  const char* container;  // "" for the window itself
  const char* caption;    // caption or design text (UTF-8)
  const char* tooltip;    // UTF-8
  int left, top, width, height;
  int tabIndex;           // -1 where the control has none
  unsigned flags;
  int index = -1;         // its place in its control array; -1 outside one
};

struct SpinSpec {
  const char* name;
  const char* buddy;
  int minimum, maximum, step;
};

std::span<const ControlSpec> controlInventory();
std::span<const SpinSpec> spinInventory();
const ControlSpec& controlSpec(const QString& name);
// The caption and tooltip in the language installed.
QString captionOf(const ControlSpec& design);
QString tooltipOf(const ControlSpec& design);

class SpinButton;
class TextBox;
// A spin button with the range and step its design data gives it.
SpinButton designSpinButton(const char* name, TextBox& buddy);

namespace window_design {
constexpr int ClientWidthTwips = 8700;
constexpr int ClientHeightTwips = 6750;
constexpr int TwipsPerPixel = 15;
// The digits of 32767, the largest number a field holds.
constexpr int LargestNumberDigits = 5;
}  // namespace window_design
