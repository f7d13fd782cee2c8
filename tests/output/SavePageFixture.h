#pragma once

#include "support/FormFixture.h"
#include "support/TestImages.h"

#include <QDir>
#include <QFile>
#include <QPainter>

inline void PrintTo(PageFormat format, std::ostream* out) { *out << pageFormatName(format).toStdString(); }

// The formats saved one file per page, each lossless or not.
inline constexpr PageFormat kFilePerPageFormats[] = {PageFormat::Bmp, PageFormat::Jpeg, PageFormat::Png,
                                                     PageFormat::WebP, PageFormat::Tiff};
inline bool lossless(PageFormat format) { return format != PageFormat::Jpeg && format != PageFormat::WebP; }

// A loaded window with a page in progress: three cells filled, the save buttons enabled, the
// save folder a temporary one, and a status text a save must either replace or leave alone.
class SavePageFixture : public FormFixture {
 protected:
  const QString kBefore = QStringLiteral("before the save");

  void SetUp() override {
    load();
    fillCells(3);
    form->textFolder.setText(QDir::toNativeSeparators(temp.path()) + QDir::separator());
    form->textFileName.setText(QStringLiteral("quiltra"));
    drawOnCanvas(gradientImage(canvasSize()));
    form->btnBMP.setEnabled(true);
    form->btnJPG.setEnabled(true);
    form->StatusBar1.setPanelText(1, kBefore);
  }

  QSize canvasSize() const { return form->PicThumDest.image().size(); }

  void drawOnCanvas(const QImage& pixels) {
    QPainter painter(&form->PicThumDest.imageForDrawing());
    painter.drawImage(0, 0, pixels);
    painter.end();
    form->PicThumDest.markChanged(pixels.rect());
  }

  // JPG and BMP through their buttons, the others as a full page is saved in them.
  Form1::SaveOutcome save(PageFormat format) {
    if (format == PageFormat::Bmp) return form->btnBMP_Click();
    if (format == PageFormat::Jpeg) return form->btnJPG_Click();
    form->chooseAutoSaveFormat(format);
    return form->saveInAutoSaveFormat();
  }
  static QString extension(PageFormat format) { return pageFormatExtension(format); }
  QString pagePath(PageFormat format, const char* page = "001") const {
    return QDir::toNativeSeparators(temp.path()) + QDir::separator() + QStringLiteral("quiltra") +
           QString::fromLatin1(page) + extension(format);
  }

  static QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static void writeText(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

  // The file holds the canvas: exactly for the lossless formats, closely for JPEG and WebP.
  void expectPageHoldsCanvas(PageFormat format, const QString& path) const {
    const QImage written(path);
    ASSERT_EQ(written.size(), canvasSize()) << path.toStdString();
    if (lossless(format))
      EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), form->PicThumDest.image());
    else
      EXPECT_LT(meanChannelDifference(written, form->PicThumDest.image()), 2.0);
  }

  static QString savedStatus(const QString& path) {
    return QStringLiteral("☆") + path + QStringLiteral(" を保存しています｡");
  }
};
