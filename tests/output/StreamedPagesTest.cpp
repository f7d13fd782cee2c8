#include "engine/compose/PageComposer.h"
#include "engine/page/DesignedFrame.h"
#include "engine/page/LinkedValues.h"
#include "engine/run/CancelToken.h"
#include "engine/run/PageRun.h"
#include "engine/sinks/PageOutput.h"
#include "platform/PictureBox.h"
#include "platform/PictureSource.h"
#include "platform/VbColor.h"
#include "support/ScriptedPageQuestions.h"
#include "support/TestImages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <vector>

// A run that encodes its JPEG pages band by band as the cells fill must write exactly the files a
// run that encodes each whole page does: on pages large enough that the encoded rows are handed
// back, with pages left partly filled, unreadable files, a page design with texts, another save
// format, and a save that fails before it goes to another folder.

namespace {

struct StreamCase {
  const char* name;
  QSize page;
  QSize grid;  // columns x rows
  int pictures;
  std::vector<int> brokenAt;  // positions in the drop that hold a file that is no picture
  bool designed;              // gap, margin, background, fill, caption, header and footer
  bool bmp;
  bool firstFolderBlocked;  // a file stands where the save folder should be
};

using Files = std::map<QString, QByteArray>;

QStringList writeInputs(const QDir& in, const StreamCase& c) {
  QStringList paths;
  for (int i = 0; i < c.pictures; ++i) {
    const QSize size(180 + 53 * (i % 5), 120 + 41 * (i % 3));
    const QString path = in.filePath(QStringLiteral("p%1.%2").arg(i, 2, 10, QLatin1Char('0')).arg(QLatin1String(i % 2 ? "jpg" : "png")));
    EXPECT_TRUE(noiseImage(size, quint32(i + 1)).save(path));
    paths << path;
  }
  for (int at : c.brokenAt) {
    const QString path = in.filePath(QStringLiteral("broken%1.jpg").arg(at));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\xFF\xD8 not a picture");
    paths.insert(at, path);
  }
  return paths;
}

Files filesIn(const QDir& folder) {
  Files files;
  for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    files[name] = file.readAll();
  }
  return files;
}

struct Outcome {
  Files written;
  std::vector<QString> messages;
};

Outcome runDrop(const StreamCase& c, bool streamed) {
  QTemporaryDir temp;
  const QDir root(temp.path());
  for (const char* folder : {"in", "out", "other"}) root.mkpath(QString::fromLatin1(folder));
  const QStringList paths = writeInputs(QDir(root.filePath(QStringLiteral("in"))), c);
  QString folder = root.filePath(QStringLiteral("out"));
  if (c.firstFolderBlocked) {
    folder = root.filePath(QStringLiteral("blocked"));
    QFile blocker(folder);
    EXPECT_TRUE(blocker.open(QIODevice::WriteOnly));
  }

  PageDesign design;
  if (c.designed) {
    design.gap = 9;
    design.margin = 13;
    design.background = QColor(20, 90, 60);
    design.fitting = PageDesign::Fitting::Fill;
    design.caption = QStringLiteral("{n} {name}");
    design.header = QStringLiteral("page {page}");
    design.footer = QStringLiteral("{today}");
  }
  const auto cellSide = [](int page, int count) { return int(*linked_values::quotient(QString::number(page), QString::number(count))); };
  const QSize cell(cellSide(c.page.width(), c.grid.width()), cellSide(c.page.height(), c.grid.height()));
  PictureBox canvas(QStringLiteral("PicThumDest"), design.background.rgb());
  PictureBox origin(QStringLiteral("PicOrigin"), kFittingBackground, true);
  PictureBox scratch(QStringLiteral("PicThumSrc"), rgbFromVbColor(vb_colors::Black));
  if (streamed) canvas.deferBackground();
  canvas.move(0, 0, c.page.width(), c.page.height());
  canvas.clearPicture();
  DirectPictureSource pictures;
  PageComposer composer(canvas, origin, scratch, pictures);
  composer.lay(designedFrame(design, c.page, c.grid.width(), c.grid.height(), cell), design);
  ScriptedPageQuestions questions;
  questions.folders = {root.filePath(QStringLiteral("other"))};
  CancelToken cancel;
  PageOutput output(questions);
  output.files().naming() = {QDir::toNativeSeparators(folder) + QDir::separator(), QStringLiteral("page"), 3, false};
  output.choose({c.bmp ? PageFormat::Bmp : PageFormat::Jpeg, streamed, false});
  PageRun run(composer, output, questions, cancel, {c.grid.width() * c.grid.height(), 1, true, 85});
  run.place(paths);
  run.savePartialPage();  // the partly filled last page is saved
  run.end();

  Outcome outcome;
  for (const char* name : {"out", "other"})
    for (const auto& [file, bytes] : filesIn(QDir(root.filePath(QString::fromLatin1(name)))))
      outcome.written[QString::fromLatin1(name) + u'/' + file] = bytes;
  for (const QString& message : questions.messages) outcome.messages.push_back(QString(message).replace(temp.path(), QStringLiteral("<dir>")));
  return outcome;
}

class StreamedPages : public ::testing::TestWithParam<StreamCase> {};

}  // namespace

TEST_P(StreamedPages, AreTheFilesOfPagesEncodedWhole) {
  const Outcome whole = runDrop(GetParam(), false);
  const Outcome streamed = runDrop(GetParam(), true);
  ASSERT_FALSE(whole.written.empty());
  EXPECT_EQ(streamed.messages, whole.messages);
  ASSERT_EQ(streamed.written.size(), whole.written.size());
  for (const auto& [name, bytes] : whole.written) {
    ASSERT_TRUE(streamed.written.count(name)) << name.toStdString();
    EXPECT_TRUE(streamed.written.at(name) == bytes) << name.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, StreamedPages,
    ::testing::Values(
        // 1210 x 1000 x 4 bytes: over the size from which handed-back rows go to the system.
        StreamCase{"TwoFullPagesAndAPartlyFilledOne", {1210, 1000}, {3, 3}, 21, {}, false, false, false},
        StreamCase{"UnreadableFilesAmongThePictures", {1210, 1000}, {3, 3}, 12, {0, 4, 9}, false, false, false},
        StreamCase{"DesignedPagesWithTexts", {1210, 1000}, {3, 2}, 8, {}, true, false, false},
        StreamCase{"SmallPagesKeepTheirRows", {400, 300}, {2, 2}, 6, {}, false, false, false},
        StreamCase{"BitmapPagesAreSavedWhole", {1210, 1000}, {3, 3}, 11, {}, false, true, false},
        StreamCase{"ASaveThatFailsGoesToAnotherFolder", {1210, 1000}, {2, 2}, 6, {}, false, false, true}),
    [](const ::testing::TestParamInfo<StreamCase>& info) { return std::string(info.param.name); });
