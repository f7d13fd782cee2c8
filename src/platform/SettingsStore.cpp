/*
 * QtSettingsStore keeps one QSettings open across all reads and writes for the same application
 * name. finish drops it, so pending writes reach the file and the next read opens the file afresh.
 * MemorySettingsStore keeps values in a hash keyed by app/section/key and counts writes.
 */
#include "platform/SettingsStore.h"

#include <QSettings>
#include <QStringList>

QtSettingsStore::QtSettingsStore() = default;
QtSettingsStore::~QtSettingsStore() = default;  // QSettings writes what is pending as it goes

// A different app name replaces the open file; the same name reuses it.
QSettings& QtSettingsStore::file(const QString& app) {
  if (!file_ || file_->applicationName() != app)
    file_ = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, app, app);
  return *file_;
}

QString QtSettingsStore::read(const QString& app, const QString& section, const QString& key,
                              const QString& defaultText) {
  QSettings& settings = file(app);
  const QString path = section + u'/' + key;
  // contains is checked first so an empty stored value comes back empty rather than as
  // defaultText.
  if (!settings.contains(path)) return defaultText;
  const QVariant value = settings.value(path);
  // A hand-edited value with commas reads back as a list; keep it as the text it was.
  if (value.userType() == QMetaType::QStringList) return value.toStringList().join(u',');
  return value.toString();
}

void QtSettingsStore::write(const QString& app, const QString& section, const QString& key, const QString& text) {
  file(app).setValue(section + u'/' + key, text);
}

// Destroying the QSettings writes what is pending; the next file() call opens a new one.
void QtSettingsStore::finish() { file_.reset(); }

QString MemorySettingsStore::read(const QString& app, const QString& section, const QString& key,
                                  const QString& defaultText) {
  return values_.value(path(app, section, key), defaultText);
}

void MemorySettingsStore::write(const QString& app, const QString& section, const QString& key, const QString& text) {
  values_.insert(path(app, section, key), text);
  // Every write is counted, even one that stores the text already there.
  ++writes_;
}
