#pragma once

#include "window/Form1.h"
#include "engine/compose/FittedPicture.h"
#include "platform/SettingsStore.h"
#include "support/FakeUiServices.h"
#include "support/QtPrinters.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// Form1 headless: the scripted fake services, settings in memory, real files in a temporary
// folder. Tests that want the stored settings preset write them into `settings` before load().
class FormFixture : public ::testing::Test {
 protected:
  FakeUiServices ui;
  MemorySettingsStore settings;
  FittedPictureSource pictures;  // the window's own decoding, without its decoding ahead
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

  // Fills the first n cells of the page as the user would: by dropping n small pictures, kept in a
  // folder of their own. n must be less than the cells of a page, so no page is turned.
  void fillCells(int n) {
    ASSERT_LT(n, form->cellsPerPage());
    QStringList paths;
    for (int i = 1; i <= n; ++i) {
      QImage image(40, 30, QImage::Format_RGB32);
      image.fill(qRgb(40 * i % 256, 90, 200));
      paths << droppedPictures.filePath(QStringLiteral("cell%1.png").arg(i));
      ASSERT_TRUE(image.save(paths.last()));
    }
    form->Image2_OLEDragDrop(paths, true);
    ASSERT_EQ(form->cellCount(), n);
  }

 private:
  QTemporaryDir droppedPictures;
};
