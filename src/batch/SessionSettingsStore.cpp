/*
 * Keeps a run's writes in a hash keyed app/section/key, which reads check before falling back to
 * the user's store, so the user's store never receives a write from here.
 */
#include "batch/SessionSettingsStore.h"

namespace {

QString keyPath(const QString& app, const QString& section, const QString& key) {
  return app + u'/' + section + u'/' + key;
}

}  // namespace

QString SessionSettingsStore::read(const QString& app, const QString& section, const QString& key,
                                   const QString& defaultText) {
  const auto written = written_.constFind(keyPath(app, section, key));
  if (written != written_.constEnd()) return *written;
  return stored_.read(app, section, key, defaultText);
}

void SessionSettingsStore::write(const QString& app, const QString& section, const QString& key, const QString& text) {
  written_.insert(keyPath(app, section, key), text);
}
