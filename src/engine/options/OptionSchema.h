#pragma once

#include "engine/options/PageOptions.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <span>

class SettingsStore;

// One row per option beyond the window's designed controls: where it is stored, what it is by
// default, the numbers it may take, its command-line flag and what the flag's help says. Settings
// reading and writing, the command line and the dialogs' limits all come from here, so a value is
// held to the same limits however it arrives.
struct OptionRow {
  // A Length is pixels (within minimum and maximum) or millimetres, inches or points.
  enum class Kind { Whole, Length, Switch, Text, Colour, Choice };
  // The group of the page-design dialog a field of the option is in.
  enum class DialogGroup { Arrangement, Texts };

  const char* key;          // in the settings file
  const char* defaultText;  // what the key holds by default; a page is unchanged at it
  Kind kind;
  int minimum = 0, maximum = 0;  // for Whole and Length
  const char* flag = "";         // the --batch option, without its dashes; "" when it has none
  const char* valueName = "";    // the flag's value in its help ("N", "COLOR"); "" for a switch
  // The option's value as text, and taking a text (false, leaving the options as they were, when
  // the text is not a value of the option).
  QString (*text)(const PageOptions& options);
  bool (*take)(PageOptions& options, const QString& text);
  // The flag's help, translated.
  QString (*help)();
  // The label of the option's own field in the page-design dialog, translated; null for an
  // option the dialog shows in a way of its own, or not at all.
  QString (*dialogLabel)() = nullptr;
  // For a choice with a field of its own: what the field shows for each value of valueName, in
  // its order.
  QStringList (*choiceLabels)() = nullptr;
  DialogGroup dialogGroup = DialogGroup::Arrangement;
  // What a whole number's field shows at its minimum, when that value means something of its
  // own; null when it is a number like the others.
  QString (*minimumLabel)() = nullptr;
};

std::span<const OptionRow> optionSchema();
const OptionRow* optionRow(const char* key);

// Reads every row from the settings. A stored text the row cannot take (out of its limits, not
// one of its values, a real length without a resolution) falls back to the default and is named
// in `refused` ("Gap=1e9"). Lengths in real units are resolved into pixels.
struct LoadedOptions {
  // The keys the file held, so that storing them again leaves a file that never had the others
  // as it was.
  QSet<QString> stored;
  QStringList refused;
};
LoadedOptions loadOptions(SettingsStore& settings, PageOptions& options);
// Writes each row that differs from its default or that the file held already.
void storeOptions(const PageOptions& options, SettingsStore& settings, const QSet<QString>& keysStored);
