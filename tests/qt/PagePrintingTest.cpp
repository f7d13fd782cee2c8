#include "qt/PagePrinting.h"
#include "support/PdfTools.h"

#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Printing the canvas, to a PDF file instead of a printer so the sheet can be looked at.

namespace {

// The bounding box of the pixels that are not white.
QRect inkOf(const QImage& sheet) {
  QRect ink;
  for (int y = 0; y < sheet.height(); ++y)
    for (int x = 0; x < sheet.width(); ++x)
      if (qGray(sheet.pixel(x, y)) < 200) ink |= QRect(x, y, 1, 1);
  return ink;
}

struct PrintCase {
  const char* name;
  int dpi;
  QSize expectedAt100Dpi;  // the picture's size on the sheet rendered at 100 dpi
};

class Printing : public ::testing::TestWithParam<PrintCase> {};

// A4 with 10 mm margins: the printable area is 190 × 277 mm, 748 × 1091 pixels at 100 dpi.
TEST_P(Printing, PutsThePageOnTheSheetAtItsDpiOrAsLargeAsItFits) {
  QTemporaryDir temp;
  const QString path = temp.filePath(QStringLiteral("printed.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
  QImage page(600, 300, QImage::Format_RGB32);
  page.fill(qRgb(30, 60, 90));

  ASSERT_EQ(printPage(page, GetParam().dpi, printer), QString());

  const PdfInfo info = readPdfInfo(path);
  ASSERT_EQ(info.error, QString());
  EXPECT_EQ(info.pages, 1);
  EXPECT_NEAR(info.firstPageSize.width(), 595.28, 0.5);
  const QImage sheet = renderPdfPage(path, 1, 100);
  ASSERT_NEAR(sheet.width(), 827, 1);  // A4 at 100 dpi, as the renderer rounds it
  ASSERT_NEAR(sheet.height(), 1169, 1);
  const QRect ink = inkOf(sheet);
  EXPECT_NEAR(ink.width(), GetParam().expectedAt100Dpi.width(), 2);
  EXPECT_NEAR(ink.height(), GetParam().expectedAt100Dpi.height(), 2);
  EXPECT_NEAR(ink.center().x(), sheet.width() / 2, 2) << "centred in the printable area";
  EXPECT_NEAR(ink.center().y(), sheet.height() / 2, 2);
  const QRgb middle = sheet.pixel(ink.center());
  EXPECT_NEAR(qRed(middle), 30, 6);
  EXPECT_NEAR(qBlue(middle), 90, 6);
}

INSTANTIATE_TEST_SUITE_P(Dpis, Printing,
                         ::testing::Values(PrintCase{"AtItsDpi", 200, {300, 150}},
                                           PrintCase{"WithoutDpiAsLargeAsItFits", 0, {748, 374}},
                                           PrintCase{"LargerThanTheSheetShrunk", 50, {748, 374}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
