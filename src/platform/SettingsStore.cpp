#include "platform/SettingsStore.h"

#include <QSettings>
#include <QStringList>

QString QtSettingsStore::read(const QString& app, const QString& section, const QString& key,
                              const QString& defaultText) {
  QSettings settings(QSettings::IniFormat, QSettings::UserScope, app, app);
  settings.beginGroup(section);
  if (!settings.contains(key)) return defaultText;
  const QVariant value = settings.value(key);
  // A hand-edited value with commas reads back as a list; keep it as the text it was.
  if (value.userType() == QMetaType::QStringList) return value.toStringList().join(u',');
  return value.toString();
}

void QtSettingsStore::write(const QString& app, const QString& section, const QString& key, const QString& text) {
  QSettings settings(QSettings::IniFormat, QSettings::UserScope, app, app);
  settings.beginGroup(section);
  settings.setValue(key, text);
}

QString MemorySettingsStore::read(const QString& app, const QString& section, const QString& key,
                                  const QString& defaultText) {
  return values_.value(path(app, section, key), defaultText);
}

void MemorySettingsStore::write(const QString& app, const QString& section, const QString& key, const QString& text) {
  values_.insert(path(app, section, key), text);
  ++writes_;
}
