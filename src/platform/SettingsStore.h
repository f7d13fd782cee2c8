#pragma once

#include <QHash>
#include <QString>

#include <memory>

class QSettings;

// Where the window keeps its settings: under this application name, in this one section.
inline constexpr char kSettingsApp[] = "Pixquilt";
inline constexpr char kSettingsSection[] = "Settings";

// The per-user settings store: text values by application, section and key.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored text, or defaultText when the key does not exist (an empty stored text is kept).
  virtual QString read(const QString& app, const QString& section, const QString& key,
                       const QString& defaultText) = 0;
  virtual void write(const QString& app, const QString& section, const QString& key, const QString& text) = 0;
  // A start-up's reads or a shutdown's writes are over: writes reach their file now, and the
  // next read reads the file afresh.
  virtual void finish() {}
};

// QSettings in the user's configuration folder: organisation and application are the app name,
// the section is the group. An unreadable or corrupt file reads as empty. The file is read once
// for all the reads and written once for all the writes until finish(), not once per key: the
// file may be large, and every QSettings opened reads all of it and writes all of it back.
class QtSettingsStore : public SettingsStore {
 public:
  QtSettingsStore();
  ~QtSettingsStore() override;
  QString read(const QString& app, const QString& section, const QString& key, const QString& defaultText) override;
  void write(const QString& app, const QString& section, const QString& key, const QString& text) override;
  void finish() override;

 private:
  QSettings& file(const QString& app);

  std::unique_ptr<QSettings> file_;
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
