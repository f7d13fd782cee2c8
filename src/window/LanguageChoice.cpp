/*
 * Keeps the language chosen for the next start apart from the running one; choose warns only when
 * the new choice differs from the running language.
 */
#include "window/LanguageChoice.h"

#include "window/MenuTexts.h"
#include "window/WindowTexts.h"
#include "window/UiServices.h"

LanguageChoice::LanguageChoice(SettingsStore& settings, UiServices& ui, Language running, bool storedBefore)
    : settings_(settings), ui_(ui), running_(running), chosen_(running), storedBefore_(storedBefore) {}

void LanguageChoice::choose(Language language) {
  if (language == chosen_) return;
  chosen_ = language;
  if (chosen_ != running_)
    ui_.showNotice(menu_texts::languageAtNextStart(languageName(chosen_)), window_texts::programTitle());
}

void LanguageChoice::store() {
  writeLanguageSetting(settings_, chosen_, storedBefore_);
  // After a non-Japanese choice is stored, storedBefore_ stays true, even if Japanese is chosen
  // later.
  storedBefore_ = storedBefore_ || chosen_ != Language::Japanese;
}
