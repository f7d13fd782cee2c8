#pragma once

#include "platform/Language.h"

class SettingsStore;
class UiServices;

// The language the window runs in and the one it starts in next time. The window's texts are
// made as it is built, so a language chosen while it runs is shown from the next start on; the
// user is told so. The choice is stored as the window closes.
class LanguageChoice {
 public:
  // running: the language the window shows; storedBefore: whether the settings file holds one.
  LanguageChoice(SettingsStore& settings, UiServices& ui, Language running, bool storedBefore);

  Language running() const { return running_; }
  Language chosen() const { return chosen_; }
  void choose(Language language);
  // Writes the chosen language, leaving a settings file that never had one as it was while it
  // is Japanese.
  void store();

 private:
  SettingsStore& settings_;
  UiServices& ui_;
  const Language running_;
  Language chosen_;
  bool storedBefore_;
};
