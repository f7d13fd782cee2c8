/*
 * Points the process's user-scope INI settings at folder, which holds for every QSettings made
 * later. Returns the settings file path for the application's name, with its folder made.
 */
#include "settings/SettingsFile.h"

#include "platform/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

QString settingsFileIn(const QString& folder) {
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
  const QString app = QString::fromLatin1(kSettingsApp);
  const QString file = QSettings(QSettings::IniFormat, QSettings::UserScope, app, app).fileName();
  QDir().mkpath(QFileInfo(file).path());
  return file;
}
