#include "support/FormFixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>

// Pages made with every page-design option at its default must stay byte for byte what they
// were before those options existed: the window (headless) and the command line, JPEG and BMP,
// on drops of pictures of several sizes and aspects (one with transparency, one JPEG that is
// decoded at a reduced scale) into grids whose cells do not divide the page evenly.

namespace {

// Integer patterns, so the pictures are the same on every run and machine.
QImage patterned(QSize size, int seed, bool withAlpha = false) {
  QImage image(size, withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      const int alpha = withAlpha ? (x * 255 / std::max(1, size.width() - 1)) : 255;
      line[x] = qRgba((x * 7 + y * 3 + seed * 40) % 256, (x * y / 7 + seed * 13) % 256, (x ^ y) & 255, alpha);
    }
  }
  return image;
}

// Six pictures: a photograph-sized JPEG, a portrait, a panorama, one with transparency, one
// smaller than any cell, and an odd square.
QStringList writePictures(const QDir& folder) {
  struct Source {
    const char* name;
    QSize size;
    bool alpha;
  };
  const Source sources[] = {{"a-photo.jpg", {1200, 900}, false}, {"b-portrait.png", {300, 800}, false},
                            {"c-panorama.png", {800, 200}, false}, {"d-alpha.png", {257, 257}, true},
                            {"e-small.png", {64, 48}, false},    {"f-square.png", {333, 333}, false}};
  QStringList paths;
  int seed = 0;
  for (const Source& source : sources) {
    paths << folder.filePath(QString::fromLatin1(source.name));
    EXPECT_TRUE(patterned(source.size, ++seed, source.alpha).save(paths.last(), nullptr, 90)) << source.name;
  }
  return paths;
}

std::string sha256Of(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "unreadable: " + path.toStdString();
  return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex().toStdString();
}

struct PageCase {
  const char* name;
  QSize page;
  QSize grid;  // columns x rows
  bool bmp;
  int firstInput;  // which of the six pictures fills the first cell
  // SHA-256 of the first page, recorded from the program before page design existed. The two
  // front ends differ in a BMP's pixels per metre: the window's comes from its screen (96 dpi), a
  // run without one has always said 100 dpi.
  const char* windowSha256;
  const char* commandLineSha256;
};

class DefaultPages : public FormFixture, public ::testing::WithParamInterface<PageCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir(temp.path()).mkpath(QStringLiteral("in")));
    ASSERT_TRUE(QDir(temp.path()).mkpath(QStringLiteral("out")));
    inputs = writePictures(QDir(tempPath(QStringLiteral("in"))));
  }
  QStringList firstPageOfInputs() const {
    const int cells = GetParam().grid.width() * GetParam().grid.height();
    return inputs.mid(GetParam().firstInput, cells);
  }
  QString extension() const { return GetParam().bmp ? QStringLiteral(".bmp") : QStringLiteral(".jpg"); }

  QStringList inputs;
};

}  // namespace

TEST_P(DefaultPages, WindowWritesThePageAsBefore) {
  load();
  const PageCase& c = GetParam();
  form->CmbSettei.setListIndex(0);
  form->textSizeX.setText(QString::number(c.page.width()));
  form->textSizeY.setText(QString::number(c.page.height()));
  form->textTATE.setText(QString::number(c.grid.width()));
  form->textYOKO.setText(QString::number(c.grid.height()));
  form->textFileName.setText(QStringLiteral("page"));
  form->Slider1.setValue(90);
  form->optSaveMode.select(c.bmp ? 1 : 0);
  form->btnSet_Click();
  form->Image2_OLEDragDrop(firstPageOfInputs(), true);
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_EQ(sha256Of(tempPath(QStringLiteral("in/page001")) + extension()), c.windowSha256);
}

TEST_P(DefaultPages, CommandLineWritesThePageAsBefore) {
  const PageCase& c = GetParam();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), tempPath(QStringLiteral("config")));
  QProcess process;
  process.setProcessEnvironment(environment);
  const QStringList arguments =
      QStringList{QStringLiteral("--batch"), QStringLiteral("--quiet"),
                  QStringLiteral("--size=%1x%2").arg(c.page.width()).arg(c.page.height()),
                  QStringLiteral("--grid=%1x%2").arg(c.grid.width()).arg(c.grid.height()),
                  QStringLiteral("--format=") + (c.bmp ? QStringLiteral("bmp") : QStringLiteral("jpg")),
                  QStringLiteral("--quality=90"), QStringLiteral("--name=page"), QStringLiteral("--threads=2"),
                  QStringLiteral("--out=") + tempPath(QStringLiteral("out"))} +
      firstPageOfInputs();
  process.start(QStringLiteral(PIXQUILT_PROGRAM), arguments);
  ASSERT_TRUE(process.waitForFinished(60000));
  ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  EXPECT_EQ(sha256Of(tempPath(QStringLiteral("out/page001")) + extension()), c.commandLineSha256);
}

INSTANTIATE_TEST_SUITE_P(
    Drops, DefaultPages,
    ::testing::Values(
        // 1000 / 3 and 600 / 2: cells 333 wide at 0, 333, 667.
        PageCase{"ThreeByTwoUnevenJpeg", {1000, 600}, {3, 2}, false, 0,
                 "c3270207beff51355f6ed68af33e6c1d6769a9fffbf0c687cffcd5b57cfa0b85",
                 "c3270207beff51355f6ed68af33e6c1d6769a9fffbf0c687cffcd5b57cfa0b85"},
        PageCase{"ThreeByTwoUnevenBmp", {1000, 600}, {3, 2}, true, 0,
                 "148f5dcd51a4e7ed9c9ba8bf9c57075112cdf14efadea51dc2fe9fd89a03500c",
                 "9e24bdbc5fbcb5e89cf8f3048ef5b4a48d336d2b9ac0aa777c1b4cc52c412115"},
        // 641 / 2 and 479 / 2: halves, rounded to even, in the cell size and the corners.
        PageCase{"TwoByTwoHalvesJpeg", {641, 479}, {2, 2}, false, 0,
                 "196698d7a0653767cbe8cb1ab64cad2e73daf6fa2bf1baf8fe57bb58770e4940",
                 "196698d7a0653767cbe8cb1ab64cad2e73daf6fa2bf1baf8fe57bb58770e4940"},
        PageCase{"TwoByTwoHalvesBmp", {641, 479}, {2, 2}, true, 2,
                 "aa78db13b7d56862ad2aa9fab43dd346247dd8dc00ca29e78c9af82a6573cbf6",
                 "94764840493b6efa8fd4ad29d6429298ffbd05c2c2db93617cf11603c5b47655"},
        // Cells larger than most pictures: enlarging, transparency over the cell.
        PageCase{"TwoByTwoLargeCellsBmp", {1601, 1201}, {2, 2}, true, 2,
                 "980648123811112f2e08fa10e5d082d5d159aa934a9ca5a2953faab248cdac97",
                 "65fcb676de427a576bdbbddb88255e20b7b35f6d8adae979896dc56ea778be48"}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });
