#include "window/WindowTexts.h"
#include "window/LiveFolder.h"
#include "window/LiveFolderTexts.h"
#include "support/FormFixture.h"
#include "support/TestImages.h"
#include "support/VideoFiles.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>

namespace {

// A loaded window watching a folder of its own; pictures are made beside it and moved in.
class Watching : public FormFixture {
 protected:
  void SetUp() override {
    load();
    ASSERT_TRUE(QDir(temp.path()).mkpath("watched") && QDir(temp.path()).mkpath("made"));
    watched = QDir(temp.path()).filePath("watched");
    live.onEnded = [this](bool folderGone) { ended = folderGone ? 2 : 1; };
  }
  // Makes a picture of one colour and moves it in; returns its path there.
  QString arrive(const QString& name, QRgb colour) {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    const QString made = QDir(temp.path()).filePath("made/" + name);
    EXPECT_TRUE(image.save(made, "PNG"));
    const QString there = QDir(watched).filePath(name);
    EXPECT_TRUE(QFile::rename(made, there));
    return there;
  }
  QRgb cellColour(int cell) const {
    return form->PicThumDest.image().pixel((cell % 2) * 320 + 160, (cell / 2) * 240 + 120) & 0xffffff;
  }
  QStringList pagesSaved() const { return QDir(watched).entryList({"Quiltra*"}, QDir::Files, QDir::Name); }
  // Writes bytes into the watched folder through one open, appended when asked: a writer in pieces.
  void writeIn(const QString& name, const QByteArray& bytes, QIODevice::OpenMode mode = QIODevice::WriteOnly) {
    QFile file(QDir(watched).filePath(name));
    ASSERT_TRUE(file.open(mode));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  // Whether the cell shows a frame of a counter clip: its four quarters, clear of the band and the
  // film strip's mark.
  bool showsAFrame(int cell) const {
    const QPoint origin((cell % 2) * 320, (cell / 2) * 240);
    const QImage& page = form->PicThumDest.image();
    return nearColour(page.pixel(origin + QPoint(80, 60)), 0xffff0000, 48) &&
           nearColour(page.pixel(origin + QPoint(240, 60)), 0xff00ff00, 48) &&
           nearColour(page.pixel(origin + QPoint(80, 180)), 0xff0000ff, 48) &&
           nearColour(page.pixel(origin + QPoint(240, 180)), 0xffffffff, 48);
  }

  // A file that stays damaged is taken as it is after half a second.
  LiveFolder live{*form, {10, 50, 500}};
  QString watched;
  int ended = 0;  // 1 asked to stop, 2 the folder went away
};

const QRgb kColours[] = {0xff0000, 0x00ff00, 0x0000ff, 0xffff00, 0xff00ff, 0x00ffff};

}  // namespace

// Files arriving are placed in their order and full pages saved into the folder, which then
// does not place them; what was there before is left, and the settings stay locked meanwhile.
TEST_F(Watching, PlacesArrivingFilesAsDroppedAndSavesFullPages) {
  QImage old(10, 10, QImage::Format_RGB32);
  old.fill(Qt::white);
  ASSERT_TRUE(old.save(QDir(watched).filePath("before.png")));
  ASSERT_TRUE(live.start(watched));
  EXPECT_TRUE(form->StatusBar1.panelText(1).contains(watched)) << form->StatusBar1.panelText(1).toStdString();
  EXPECT_TRUE(form->StatusBar1.panelText(1).contains(u'1')) << "one file was there before";
  EXPECT_FALSE(form->frmSettei.enabled());
  EXPECT_FALSE(form->frmHozon.enabled());
  EXPECT_TRUE(form->btnCancel.enabled());
  EXPECT_FALSE(form->Image2_OLEDragOver({}, true)) << "no drop while watching";
  EXPECT_EQ(form->StatusBar1.panelText(1), live_texts::noDropWhileWatching()) << "a refused drop says why";

  for (int i = 0; i < 6; ++i) arrive(QStringLiteral("p%1.png").arg(i), kColours[i]);
  ASSERT_TRUE(waitFor([&] { return pagesSaved().size() == 1 && form->cellCount() == 2; }));
  EXPECT_EQ(pagesSaved(), QStringList{"Quiltra001.jpg"});
  EXPECT_EQ(cellColour(0), kColours[4]);
  EXPECT_EQ(cellColour(1), kColours[5]);
  EXPECT_EQ(form->textPage.text(), "2");
  EXPECT_TRUE(form->frmSettei.enabled() == false && form->frmHozon.enabled() == false) << "still locked after each file";

  form->btnCancel.click();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(live.active());
  EXPECT_TRUE(form->frmSettei.enabled() && form->frmHozon.enabled());
  EXPECT_EQ(form->cellCount(), 2) << "the page being built stays";
  EXPECT_TRUE(ui.questions().empty());
}

// A PDF of a watch's pages is written however the watch ends, the window closing included; the
// pages go into the watched folder from the first, whatever the save folder held before.
TEST_F(Watching, ThePdfOfTheWatchIsWrittenWhenTheWindowCloses) {
  form->textFolder.setText(QDir(temp.path()).filePath("absent") + u'/');
  form->chooseAutoSaveFormat(PageFormat::Pdf);
  ASSERT_TRUE(live.start(watched));
  EXPECT_EQ(QDir(form->textFolder.text()), QDir(watched));
  for (int i = 0; i < 5; ++i) arrive(QStringLiteral("p%1.png").arg(i), kColours[i]);
  ASSERT_TRUE(waitFor([&] { return form->cellCount() == 1 && form->textPage.text() == "2"; }));
  form->Form_Unload();
  live.stop();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(pagesSaved(), QStringList{"Quiltra001-001.pdf"});
  EXPECT_EQ(form->cellCount(), 1) << "the page being built stays, to be kept for the next start";
}

TEST_F(Watching, WithAutoSaveOffTheFullPageIsAskedAbout) {
  form->chkAutoSave.setValue(0);
  ui.answer({true});
  ASSERT_TRUE(live.start(watched));
  for (int i = 0; i < 4; ++i) arrive(QStringLiteral("p%1.png").arg(i), kColours[i]);
  ASSERT_TRUE(waitFor([&] { return pagesSaved().size() == 1; }));
  ASSERT_EQ(ui.questions().size(), 1u);
  EXPECT_EQ(ui.questions()[0].question, Question::SaveFullPage);
}

// A file that went before its turn came is noted, the next one takes the cell.
TEST_F(Watching, AFileDeletedBeforeItIsReadIsNotedAndSkipped) {
  ASSERT_TRUE(live.start(watched));
  QString second;
  ui.atEventPoint(1, [&] { QFile::remove(second); });
  arrive("a.png", kColours[0]);
  second = arrive("b.png", kColours[1]);
  arrive("c.png", kColours[2]);
  ASSERT_TRUE(waitFor([&] { return form->cellCount() == 2; }));
  EXPECT_EQ(cellColour(0), kColours[0]);
  EXPECT_EQ(cellColour(1), kColours[2]);
  EXPECT_TRUE(form->StatusBar1.panelText(1).contains(watched));
  EXPECT_TRUE(form->StatusBar1.panelText(1).contains(window_texts::unreadableCount(1)));
}

TEST_F(Watching, TheFolderGoingAwayEndsTheWatchAndKeepsThePage) {
  ASSERT_TRUE(live.start(watched));
  arrive("a.png", kColours[0]);
  ASSERT_TRUE(waitFor([&] { return form->cellCount() == 1; }));
  ASSERT_TRUE(QDir(watched).removeRecursively());
  ASSERT_TRUE(waitFor([&] { return ended != 0; }));
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(form->cellCount(), 1);
  EXPECT_EQ(cellColour(0), kColours[0]);
  EXPECT_TRUE(form->frmSettei.enabled());
  EXPECT_TRUE(form->StatusBar1.panelText(1).contains(watched));
}

TEST_F(Watching, AFolderThatCannotBeWatchedIsSaidSoAndNothingIsLocked) {
  EXPECT_FALSE(live.start(QDir(temp.path()).filePath("absent")));
  EXPECT_TRUE(form->StatusBar1.panelText(1).contains("absent"));
  EXPECT_TRUE(form->frmSettei.enabled());
  EXPECT_FALSE(form->watching());
}

namespace {

QByteArray clipIn(const char* container) {
  QString error;
  const QByteArray clip = encodeVideo({.container = container}, &error);
  EXPECT_FALSE(clip.isEmpty()) << error.toStdString();
  return clip;
}

}  // namespace

// A clip copied in two goes, its writer closing it between them, is placed once, when the second
// half is in: the first half of an MP4 lacks its index, of an AVI or a Matroska file the end its
// header gives (a Matroska file's first half would show a frame).
TEST_F(Watching, AClipWrittenInTwoGoesIsPlacedOnceWhenWhole) {
  ASSERT_TRUE(live.start(watched));
  const char* containers[][2] = {{"mp4", "a.mp4"}, {"matroska", "b.mkv"}, {"avi", "c.avi"}};
  for (int i = 0; i < 3; ++i) {
    const auto [container, name] = containers[i];
    const QByteArray clip = clipIn(container);
    writeIn(name, clip.first(clip.size() / 2));
    EXPECT_FALSE(waitFor([&] { return form->cellCount() > i; }, 300)) << name << " was placed half written";
    writeIn(name, clip.sliced(clip.size() / 2), QIODevice::Append);
    ASSERT_TRUE(waitFor([&] { return form->cellCount() > i; })) << name;
    EXPECT_TRUE(showsAFrame(i)) << name;
  }
  EXPECT_FALSE(waitFor([&] { return form->cellCount() > 3; }, 300)) << "a clip was placed twice";
  EXPECT_FALSE(form->StatusBar1.panelText(1).contains(window_texts::unreadableCount(1)));
}

// A clip whose writer went away halfway is taken as it is once it has settled: placed from the
// frames there are, or named with its reason; either way the watch goes on to the next file.
TEST_F(Watching, AClipLeftCutShortIsPlacedFromWhatIsThereOrNamed) {
  ASSERT_TRUE(live.start(watched));
  const QStringList names{"cut.mp4", "cut.mkv", "cut.avi"};
  const char* containers[] = {"mp4", "matroska", "avi"};
  for (int i = 0; i < 3; ++i) {
    const QByteArray clip = clipIn(containers[i]);
    writeIn(names[i], clip.first(clip.size() / 2));
  }
  const auto refused = [&] {
    for (qsizetype count = 3; count > 0; --count)
      if (form->StatusBar1.panelText(1).contains(window_texts::unreadableCount(count))) return count;
    return qsizetype(0);
  };
  ASSERT_TRUE(waitFor([&] { return form->cellCount() + refused() == 3; }))
      << form->cellCount() << " placed; " << form->StatusBar1.panelText(1).toStdString();
  for (int cell = 0; cell < form->cellCount(); ++cell) EXPECT_TRUE(showsAFrame(cell)) << "cell " << cell;
  const QString named = form->StatusBar1.panelToolTip(1);
  EXPECT_EQ(std::count_if(names.begin(), names.end(), [&](const QString& name) { return named.contains(name); }), refused())
      << named.toStdString();
  const qsizetype placed = form->cellCount();
  arrive("after.png", kColours[0]);
  // Its cell, or the full page saved when it was the fourth.
  ASSERT_TRUE(waitFor([&] { return form->cellCount() > placed || !pagesSaved().isEmpty(); }));
}
