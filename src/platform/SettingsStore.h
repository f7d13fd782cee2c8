#pragma once

#include <QHash>
#include <QString>

// The per-user settings store: text values by application, section and key.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored text, or defaultText when the key does not exist (an empty stored text is kept).
  virtual QString read(const QString& app, const QString& section, const QString& key,
                       const QString& defaultText) = 0;
  virtual void write(const QString& app, const QString& section, const QString& key, const QString& text) = 0;
};

// QSettings in the user's configuration folder: organisation and application are the app name,
// the section is the group. An unreadable or corrupt file reads as empty.
class QtSettingsStore : public SettingsStore {
 public:
  QString read(const QString& app, const QString& section, const QString& key, const QString& defaultText) override;
  void write(const QString& app, const QString& section, const QString& key, const QString& text) override;
};

class MemorySettingsStore : public SettingsStore {
 public:
  QString read(const QString& app, const QString& section, const QString& key, const QString& defaultText) override;
  void write(const QString& app, const QString& section, const QString& key, const QString& text) override;
  int writeCount() const { return writes_; }

 private:
  static QString path(const QString& app, const QString& section, const QString& key) {
    return app + u'/' + section + u'/' + key;
  }
  QHash<QString, QString> values_;
  int writes_ = 0;
};
