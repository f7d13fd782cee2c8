#pragma once

#include "app/Form1.h"
#include "compose/PictureSource.h"
#include "platform/SettingsStore.h"
#include "support/FakeUiServices.h"
#include "support/QtPrinters.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// Form1 headless: the scripted fake services, settings in memory, real files in a temporary
// folder. Tests that want the stored settings preset write them into `settings` before load().
class FormFixture : public ::testing::Test {
 protected:
  FakeUiServices ui;
  MemorySettingsStore settings;
  DirectPictureSource pictures;
  QTemporaryDir temp;
  std::unique_ptr<Form1> form = std::make_unique<Form1>(ui, settings, pictures);

  void load() { form->Form_Load(); }
  void store(const char* key, const QString& text) {
    settings.write(QStringLiteral("Pixquilt"), QStringLiteral("Settings"), QString::fromLatin1(key), text);
  }
  QString stored(const char* key) {
    return settings.read(QStringLiteral("Pixquilt"), QStringLiteral("Settings"), QString::fromLatin1(key), QStringLiteral("<absent>"));
  }
  QString tempPath(const QString& name) const { return temp.filePath(name); }
};
