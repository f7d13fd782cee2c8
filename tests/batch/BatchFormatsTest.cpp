/*
 * Checks that --format chooses the page files' format and that --title fills a PDF's document
 * information. Each case parses a full command line, runs it against an in-memory settings store,
 * lists the output folder by name and compares the first cell of the first page with the first
 * picture. Lossless formats must match that picture exactly; lossy ones must stay within a mean
 * channel difference of 6. PDF output is read back with readPdfInfo and renderPdfPage.
 */
#include "batch/BatchOptions.h"
#include "batch/BatchRun.h"
#include "platform/SettingsStore.h"
#include "support/PdfTools.h"
#include "support/TestImages.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// --format: every page format from the command line, six pictures on pages of 2 × 2 cells.

namespace {

// pages lists the file names expected in the output folder, in name order; lossless chooses an
// exact comparison over an approximate one.
struct FormatCase {
  const char* name;
  const char* argument;
  QStringList pages;
  bool lossless;
};

// Six pictures at four per page make two pages. Image formats write one file per page, while PDF
// writes a single file named after its page range 001-002. The upper-case argument "BMP" still
// gives .bmp files.
const FormatCase kFormats[] = {
    {"Jpg", "jpg", {"Quiltra001.jpg", "Quiltra002.jpg"}, false},
    {"Bmp", "BMP", {"Quiltra001.bmp", "Quiltra002.bmp"}, true},
    {"Png", "png", {"Quiltra001.png", "Quiltra002.png"}, true},
    {"WebP", "webp", {"Quiltra001.webp", "Quiltra002.webp"}, false},
    {"Tiff", "tif", {"Quiltra001.tif", "Quiltra002.tif"}, true},
    {"Pdf", "pdf", {"Quiltra001-002.pdf"}, false},
};

class BatchFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(BatchFormat, WritesThePagesInTheFormatAsked) {
  QTemporaryDir temp;
  const QDir root(temp.path());
  ASSERT_TRUE(root.mkpath(QStringLiteral("in")) && root.mkpath(QStringLiteral("out")));
  QStringList arguments{"pixquilt", "--batch", "--size", "64x48", "--grid", "2x2", "--format",
                        QString::fromLatin1(GetParam().argument), "--out", root.filePath(QStringLiteral("out"))};
  // The pictures differ by mirroring: odd i is mirrored horizontally and i from 4 to 6 vertically,
  // so p1 is mirrored horizontally only.
  for (int i = 1; i <= 6; ++i) {
    arguments << root.filePath(QStringLiteral("in/p%1.png").arg(i));
    ASSERT_TRUE(gradientImage(QSize(32, 24)).mirrored(i % 2, i > 3).save(arguments.last()));
  }
  const BatchCommand command = parseBatchCommand(arguments, 1, temp.path());
  ASSERT_EQ(command.kind, BatchCommand::Kind::Run) << command.text.toStdString();
  MemorySettingsStore stored;
  const BatchOutcome outcome = runBatch(command.options, stored);
  ASSERT_EQ(outcome.exitStatus, batch_exit::kOk) << outcome.problems.join(u'\n').toStdString();
  // Hidden files are listed too, so any stray file written beside the pages also fails the
  // comparison.
  EXPECT_EQ(QDir(root.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden, QDir::Name), GetParam().pages);

  // The first page's first cell holds the first picture, unscaled.
  const QString first = root.filePath(QStringLiteral("out/") + GetParam().pages.first());
  QImage page;
  // A PDF holds both pages in one file; page 1 is rendered at 96 dpi so that it comes back 64 ×
  // 48.
  if (first.endsWith(QStringLiteral(".pdf"))) {
    const PdfInfo info = readPdfInfo(first);
    ASSERT_EQ(info.error, QString());
    EXPECT_EQ(info.pages, 2);
    EXPECT_EQ(info.title, QStringLiteral("Quiltra001-002"));  // without --title, the file's name
    page = renderPdfPage(first, 1, 96);  // no --dpi: the PDF page is the pixels at 96 dpi
  } else {
    page = QImage(first);
  }
  // A 64 × 48 page on a 2 × 2 grid has 32 × 24 cells, the picture's own size, so p1 sits unscaled
  // at 0,0.
  ASSERT_EQ(page.size(), QSize(64, 48));
  // Built the way p1 was, horizontally mirrored.
  const QImage cell = gradientImage(QSize(32, 24)).mirrored(true, false).convertToFormat(QImage::Format_RGB32);
  const QImage placed = page.convertToFormat(QImage::Format_RGB32).copy(0, 0, 32, 24);
  if (GetParam().lossless)
    EXPECT_EQ(placed, cell);
  else
    EXPECT_LT(meanChannelDifference(placed, cell), 6.0);
}

INSTANTIATE_TEST_SUITE_P(Formats, BatchFormat, ::testing::ValuesIn(kFormats),
                         [](const auto& info) { return std::string(info.param.name); });

// --title reaches the PDF's document information as it was typed, Japanese, parentheses and
// backslashes included.
TEST(BatchPdf, IsTitledFromTheCommandLine) {
  QTemporaryDir temp;
  const QDir root(temp.path());
  const QString picture = root.filePath(QStringLiteral("p.png"));
  ASSERT_TRUE(gradientImage(QSize(32, 24)).save(picture));
  // Parentheses and the backslash are special characters in PDF string syntax, and the Japanese
  // needs a Unicode string. The title read back must still equal the typed one exactly.
  const QString title = QStringLiteral("旅の写真 (1) C:\\夏");
  const BatchCommand command = parseBatchCommand(
      {"pixquilt", "--batch", "--size", "64x48", "--format", "pdf", "--title", title, "--out", temp.path(), picture}, 1, temp.path());
  ASSERT_EQ(command.kind, BatchCommand::Kind::Run) << command.text.toStdString();
  MemorySettingsStore stored;
  const BatchOutcome outcome = runBatch(command.options, stored);
  ASSERT_EQ(outcome.exitStatus, batch_exit::kOk) << outcome.problems.join(u'\n').toStdString();
  // One picture makes one page, so the file is named for the range 001-001.
  const PdfInfo info = readPdfInfo(root.filePath(QStringLiteral("Quiltra001-001.pdf")));
  ASSERT_EQ(info.error, QString());
  EXPECT_EQ(info.title, title);
}

}  // namespace
