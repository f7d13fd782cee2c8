/*
 * Maps the two languages to codes and names, finds a --lang choice among the command-line
 * arguments, installs the matching Qt translator and reads and writes the stored choice. Japanese
 * is the texts' own language, so choosing it only removes any installed translator. Reading tells
 * an absent key apart from a present one, so writing can leave a settings file that never held the
 * key untouched.
 */
#include "platform/Language.h"

#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace {

const QString kKey = QStringLiteral("Language");
// Read back when the key is absent; no language has this code.
const QString kAbsent = QStringLiteral("-");

}  // namespace

std::optional<Language> languageFromCode(const QString& code) {
  if (code == QStringLiteral("ja")) return Language::Japanese;
  if (code == QStringLiteral("en")) return Language::English;
  return std::nullopt;
}

QString languageCode(Language language) {
  return language == Language::English ? QStringLiteral("en") : QStringLiteral("ja");
}

QString languageName(Language language) {
  return language == Language::English ? QStringLiteral("English") : QStringLiteral("日本語");
}

std::optional<QString> languageAsked(const QStringList& arguments) {
  const QString option = QStringLiteral("--lang");
  std::optional<QString> asked;
  // Index 0, the program name, is skipped, and a later --lang replaces an earlier one. For
  // example, "app --lang en --lang=ja" gives "ja", and a trailing "--lang" with no value gives an
  // empty string.
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QStringLiteral("--")) break;
    if (argument == option)
      asked = i + 1 < arguments.size() ? arguments[++i] : QString();
    else if (argument.startsWith(option + u'='))
      asked = argument.mid(option.size() + 1);
  }
  return asked;
}

bool installLanguage(Language language) {
  // One translator for the process's lifetime, replaced when the language is chosen again.
  static std::unique_ptr<QTranslator> installed;
  // Removed before reset, so Qt never keeps a pointer to a translator that has been destroyed.
  if (installed) QCoreApplication::removeTranslator(installed.get());
  installed.reset();
  if (language == Language::Japanese) return true;
  auto translator = std::make_unique<QTranslator>();
  // On failure the old translator is already gone, so texts fall back to Japanese and the result
  // is false.
  if (!translator->load(QStringLiteral(":/pixquilt/translations/pixquilt_%1.qm").arg(languageCode(language))))
    return false;
  installed = std::move(translator);
  return QCoreApplication::installTranslator(installed.get());
}

LanguageSetting readLanguageSetting(SettingsStore& settings) {
  const QString code =
      settings.read(QString::fromLatin1(kSettingsApp), QString::fromLatin1(kSettingsSection), kKey, kAbsent);
  if (code == kAbsent) return {};
  // A present but unknown code such as "fr" reads as Japanese, still marked as stored.
  return {languageFromCode(code).value_or(Language::Japanese), true};
}

void writeLanguageSetting(SettingsStore& settings, Language language, bool wasStored) {
  // The default is skipped when the key never existed, so the file stays as it was.
  if (language == Language::Japanese && !wasStored) return;
  settings.write(QString::fromLatin1(kSettingsApp), QString::fromLatin1(kSettingsSection), kKey, languageCode(language));
  settings.finish();
}
