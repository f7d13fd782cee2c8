#pragma once

#include "platform/SettingsStore.h"

// The user's stored settings as a run's starting point: reads come from the user's store until
// the run writes a key; writes stay in memory and are gone when the run ends.
class SessionSettingsStore : public SettingsStore {
 public:
  explicit SessionSettingsStore(SettingsStore& stored) : stored_(stored) {}

  QString read(const QString& app, const QString& section, const QString& key, const QString& defaultText) override;
  void write(const QString& app, const QString& section, const QString& key, const QString& text) override;
  // The user's store is done with; the run's writes stay in memory.
  void finish() override { stored_.finish(); }

 private:
  SettingsStore& stored_;
  QHash<QString, QString> written_;
};
