#include "window/Form1.h"
#include "engine/compose/FittedPicture.h"
#include "engine/compose/PrefetchingPictureSource.h"
#include "platform/SettingsStore.h"
#include "support/FakeUiServices.h"
#include "support/QtPrinters.h"
#include "support/TestImages.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

// A drop fed by the prefetching source must look exactly like one that decodes each file when it
// is placed: the same texts at every event point, the same questions, the same pages byte for
// byte, the same canvas. So must one that reduces each picture to its cell as it decodes it, on
// the placing thread (a run on one thread). Each scenario runs with every source, in folders of
// its own.

namespace {

struct Scenario {
  const char* name;
  int pictures;
  std::vector<int> unreadableAt;  // positions in the dropped list that hold a broken file
  int cancelAtEventPoint;         // 0: never
  int closeAtEventPoint;          // 0: never
  std::vector<bool> answers;
  int cellCountAfter;
};

struct Observed {
  std::vector<QString> eventPoints;  // panel 1 | panel 2, at each event point
  QStringList questions;
  QStringList pages;  // name and checksum of every page file
  int cellCount = -1;
  QString pageNumber;
  QImage canvas;
};

// Pictures of different sizes and both kinds of decoding (PNG whole, JPEG scaled), same bytes
// in every folder.
QStringList writeInputs(const QDir& in, const Scenario& scenario) {
  QStringList paths;
  for (int i = 0; i < scenario.pictures; ++i) {
    const QSize size(150 + 37 * i, 100 + (i % 3) * 70);
    const QString path = in.filePath(QStringLiteral("p%1.%2").arg(i, 2, 10, QLatin1Char('0')).arg(QLatin1String(i % 2 ? "jpg" : "png")));
    EXPECT_TRUE(noiseImage(size, quint32(i + 1)).save(path));
    paths << path;
  }
  for (int at : scenario.unreadableAt) {
    const QString path = in.filePath(QStringLiteral("broken%1.jpg").arg(at));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    paths.insert(at, path);
  }
  return paths;
}

Observed runDrop(PictureSource& pictures, const Scenario& scenario) {
  QTemporaryDir temp;
  const QDir root(temp.path());
  root.mkpath(QStringLiteral("in"));
  root.mkpath(QStringLiteral("out"));
  const QStringList paths = writeInputs(QDir(root.filePath(QStringLiteral("in"))), scenario);

  FakeUiServices ui;
  MemorySettingsStore settings;
  Form1 form(ui, settings, pictures);
  form.Form_Load();
  form.textSizeX.setText(QStringLiteral("160"));  // 80 x 60 cells: the JPEGs decode reduced
  form.textSizeY.setText(QStringLiteral("120"));
  form.textFolder.setText(QDir::toNativeSeparators(root.filePath(QStringLiteral("out"))) + QDir::separator());
  for (bool answer : scenario.answers) ui.answer({answer});

  Observed seen;
  const auto relative = [&](QString text) { return text.replace(temp.path(), QStringLiteral("<dir>")); };
  for (int point = 1; point <= 40; ++point) {
    ui.atEventPoint(point, [&, point] {
      seen.eventPoints.push_back(relative(form.StatusBar1.panelText(1) + u'|' + form.StatusBar1.panelText(2)));
      if (point == scenario.cancelAtEventPoint) form.btnCancel.click();
      if (point == scenario.closeAtEventPoint) form.Form_Unload();
    });
  }
  form.Image2_OLEDragDrop(paths, true);

  for (const auto& question : ui.questions()) seen.questions << relative(question.text);
  for (const char* folder : {"in", "out"}) {
    const QDir dir(root.filePath(QString::fromLatin1(folder)));
    for (const QString& name : dir.entryList({QStringLiteral("Quiltra*")}, QDir::Files, QDir::Name)) {
      QFile page(dir.filePath(name));
      EXPECT_TRUE(page.open(QIODevice::ReadOnly));
      seen.pages << QString::fromLatin1(folder) + u'/' + name + u' ' +
                        QString::fromLatin1(QCryptographicHash::hash(page.readAll(), QCryptographicHash::Md5).toHex());
    }
  }
  seen.cellCount = form.cellCount();
  seen.pageNumber = form.textPage.text();
  seen.canvas = form.PicThumDest.image();
  return seen;
}

class PrefetchedDrop : public ::testing::TestWithParam<Scenario> {};

// Each file as its decoder alone gives it, never reduced while its rows are read: a JPEG at the
// DCT scale that covers the cell, any other whole.
class DecoderOnlySource : public PictureSource {
 public:
  LoadResult load(const PictureFile& file, DrawArea area) override {
    return loadPicture(file.path, file.path.endsWith(QLatin1String(".jpg")) ? area : DrawArea());
  }
};

}  // namespace

TEST_P(PrefetchedDrop, LooksExactlyLikeADropThatDecodesEachFileInTurn) {
  const Scenario& scenario = GetParam();
  FittedPictureSource inTurn;
  const Observed expected = runDrop(inTurn, scenario);
  PrefetchingPictureSource prefetching(2);
  const Observed got = runDrop(prefetching, scenario);

  EXPECT_EQ(got.cellCount, scenario.cellCountAfter);
  EXPECT_EQ(got.eventPoints, expected.eventPoints);
  EXPECT_EQ(got.questions, expected.questions);
  EXPECT_EQ(got.pages, expected.pages);
  EXPECT_EQ(got.cellCount, expected.cellCount);
  EXPECT_EQ(got.pageNumber, expected.pageNumber);
  EXPECT_TRUE(got.canvas == expected.canvas);
}

TEST_P(PrefetchedDrop, ReducedAsItIsDecodedLooksExactlyLikeADropOfWholeDecodes) {
  const Scenario& scenario = GetParam();
  DecoderOnlySource whole;
  const Observed expected = runDrop(whole, scenario);
  FittedPictureSource fitted;
  const Observed got = runDrop(fitted, scenario);

  EXPECT_EQ(got.eventPoints, expected.eventPoints);
  EXPECT_EQ(got.pages, expected.pages);
  EXPECT_EQ(got.cellCount, expected.cellCount);
  EXPECT_TRUE(got.canvas == expected.canvas);
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, PrefetchedDrop,
    ::testing::Values(Scenario{"SixFilesThenThePartialPageSaved", 6, {}, 0, 0, {true}, 0},
                      Scenario{"CancelWhileFileThreeOfTenIsPlaced", 10, {}, 4, 0, {false}, 2},
                      Scenario{"UnreadableFilesPassedOver", 7, {1, 4}, 0, 0, {false}, 3},
                      Scenario{"WindowClosedDuringTheDrop", 9, {}, 0, 5, {}, 3}),
    [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });
