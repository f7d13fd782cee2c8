#include "support/DngFiles.h"
#include "support/FormFixture.h"
#include "support/HeifFiles.h"
#include "support/TestImages.h"

#include "platform/VbColor.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTransform>

// A folder of phone and camera formats beside a JPEG, each picture stored turned and needing its
// file's own orientation to stand upright, dropped onto the form and given to `pixquilt --batch`:
// every cell must show red, green / blue, white the right way up in the right colours.

namespace {

constexpr QRgb R = 0xffff0000, G = 0xff00ff00, B = 0xff0000ff, W = 0xffffffff;
const QSize kUpright(160, 120);

// The upright picture as a file that turns it by orientation must store it.
QImage storedFor(const QImage& upright, int orientation) {
  const int degrees = orientation == 6 ? 270 : orientation == 8 ? 90 : orientation == 3 ? 180 : 0;
  return upright.transformed(QTransform().rotate(degrees));
}

QByteArray jpeg(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG", 95);
  return bytes;
}

struct MixedFile {
  const char* name;
  bool whiteIsTransparent;
};

// In file name order, which is the order they are placed in.
const MixedFile kMixed[] = {{"1-photo.jpg", false}, {"2-turned.heic", false}, {"3-alpha.heic", true},
                            {"4-ten-bit.heic", false}, {"5-photo.avif", false}, {"6-camera.dng", false}};

// Writes the six files into folder; the reason when one could not be made.
QString writeMixedFolder(const QDir& folder) {
  const QImage upright = quadrantsImage(kUpright);
  QImage clearWhite = upright.convertToFormat(QImage::Format_ARGB32);
  for (int y = kUpright.height() / 2; y < kUpright.height(); ++y)
    for (int x = kUpright.width() / 2; x < kUpright.width(); ++x) clearWhite.setPixel(x, y, qRgba(0, 0, 0, 0));

  QString error;
  const QByteArray files[] = {
      jpegWithOrientation(jpeg(storedFor(upright, 6)), 6),
      encodeHeif(storedFor(upright, 6), {.orientation = 6, .thumbnailBox = 64}, &error),
      encodeHeif(clearWhite, {}, &error),
      encodeHeif(storedFor(upright, 3), {.bitDepth = 10, .orientation = 3}, &error),
      encodeHeif(upright, {.codec = HeifEncoding::Codec::Av1}, &error),
      minimalDng(jpeg(storedFor(upright, 8)), storedFor(upright, 8).size(), 8),
  };
  for (std::size_t i = 0; i < std::size(kMixed); ++i) {
    if (files[i].isEmpty()) return QString::fromLatin1(kMixed[i].name) + QStringLiteral(": ") + error;
    QFile file(folder.filePath(QString::fromLatin1(kMixed[i].name)));
    if (!file.open(QIODevice::WriteOnly) || file.write(files[i]) != files[i].size()) return file.errorString();
  }
  return {};
}

// Checks the four quarters of a picture drawn upright filling rect of page.
void expectUprightQuadrants(const QImage& page, const QRect& rect, const MixedFile& file) {
  const QRgb bottomRight = file.whiteIsTransparent ? kFittingBackground : W;
  const QRgb expected[] = {R, G, B, bottomRight};
  for (int quarter = 0; quarter < 4; ++quarter) {
    const QPoint at = rect.topLeft() + QPoint(rect.width() * (1 + 2 * (quarter % 2)) / 4, rect.height() * (1 + 2 * (quarter / 2)) / 4);
    EXPECT_TRUE(nearColour(page.pixel(at), expected[quarter], 40))
        << file.name << " quarter " << quarter << ": " << std::hex << page.pixel(at) << " against " << expected[quarter];
  }
}

class MixedFormatsDrop : public FormFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp.isValid());
    QDir(temp.path()).mkpath(QStringLiteral("in"));
    QDir(temp.path()).mkpath(QStringLiteral("out"));
    const QString problem = writeMixedFolder(QDir(temp.filePath(QStringLiteral("in"))));
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
  }
};

}  // namespace

TEST_F(MixedFormatsDrop, FillsTheWindowsCellsUprightInTheirColours) {
  load();
  form->textFolder.setText(QDir::toNativeSeparators(temp.filePath(QStringLiteral("out"))) + QDir::separator());
  // Eight cells of 200 × 150, so the six pictures (4:3) fill theirs exactly and no page turns.
  form->textSizeX.setText(QStringLiteral("800"));
  form->textSizeY.setText(QStringLiteral("300"));
  form->textTATE.setText(QStringLiteral("4"));
  form->textYOKO.setText(QStringLiteral("2"));
  form->btnSet_Click();

  form->Image2_OLEDragDrop({temp.filePath(QStringLiteral("in"))}, true);
  ASSERT_EQ(form->cellCount(), 6) << "every file must be read";
  ASSERT_EQ(QSize(form->PicThumSrc.width(), form->PicThumSrc.height()), QSize(200, 150));
  const QImage page = form->PicThumDest.image();
  for (int i = 0; i < 6; ++i)
    expectUprightQuadrants(page, QRect(form->CellLeft(std::int16_t(i)), form->CellTop(std::int16_t(i)), 200, 150), kMixed[i]);
}

TEST_F(MixedFormatsDrop, MakesAnUprightPageThroughTheBatchCommand) {
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), temp.filePath(QStringLiteral("config")));
  program.setProcessEnvironment(environment);
  const QString out = temp.filePath(QStringLiteral("out"));
  program.start(QStringLiteral(PIXQUILT_PROGRAM),
                {QStringLiteral("--batch"), QStringLiteral("--quiet"), QStringLiteral("--cell"), QStringLiteral("200x150"),
                 QStringLiteral("--grid"), QStringLiteral("3x2"), QStringLiteral("--format"), QStringLiteral("bmp"),
                 QStringLiteral("--out"), out, temp.filePath(QStringLiteral("in"))});
  ASSERT_TRUE(program.waitForFinished(120000));
  ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
  const QStringList pages = QDir(out).entryList(QDir::Files);
  ASSERT_EQ(pages.size(), 1) << pages.join(u' ').toStdString();
  const QImage page(QDir(out).filePath(pages.first()));
  ASSERT_EQ(page.size(), QSize(600, 300));
  for (int i = 0; i < 6; ++i) expectUprightQuadrants(page, QRect(200 * (i % 3), 150 * (i / 3), 200, 150), kMixed[i]);
}
