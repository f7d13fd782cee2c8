#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class SettingsStore;

// The language the texts are shown in. Japanese is the texts' own language; any other is a
// translation loaded at start.
enum class Language { Japanese, English };

// "ja" or "en"; nothing for anything else.
std::optional<Language> languageFromCode(const QString& code);
QString languageCode(Language language);
// The language's name in itself ("日本語", "English"), the same whatever language is shown.
QString languageName(Language language);

// The value given to --lang (as "--lang en" or "--lang=en") before any "--"; nothing when absent.
std::optional<QString> languageAsked(const QStringList& arguments);

// Makes every later translated text come out in the language: loads the program's translation
// (none for Japanese). False when the translation could not be loaded.
bool installLanguage(Language language);

// The stored Language setting, beside the window's other settings. Absent or unknown means
// Japanese; whether the key was there is kept so that saving it leaves a settings file that never
// had it as it was.
struct LanguageSetting {
  Language language = Language::Japanese;
  bool stored = false;
};
LanguageSetting readLanguageSetting(SettingsStore& settings);
// Stores the language when it is not the default, or when the file held the key already.
void writeLanguageSetting(SettingsStore& settings, Language language, bool wasStored);
