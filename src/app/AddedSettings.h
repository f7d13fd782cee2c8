#pragma once

#include <QSet>
#include <QString>

#include <span>

class Form1;
class SettingsStore;

// A setting added after the window's first thirteen: its key, its default text, and how the
// form gives and takes its value as text.
struct AddedSetting {
  const char* key;
  const char* defaultText;
  QString (*text)(const Form1& form);
  // Takes the stored text; false when the form cannot take it (the default is taken then).
  bool (*setText)(Form1& form, const QString& text);
};

std::span<const AddedSetting> addedSettingsTable();

// Reads every added setting into the form; returns the keys the file held, so that storing
// them again leaves a file that never had the others as it was.
QSet<QString> loadAddedSettings(Form1& form, SettingsStore& settings);
// Writes each added setting that differs from its default or that the file held already.
void storeAddedSettings(const Form1& form, SettingsStore& settings, const QSet<QString>& keysStored);

// The page's text templates as the settings hold them (empty where none), read without a form.
struct StoredDesignTexts {
  QString caption, header, footer;
};
StoredDesignTexts storedDesignTexts(SettingsStore& settings);
