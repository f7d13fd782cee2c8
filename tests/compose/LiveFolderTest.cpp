#include "window/WindowTexts.h"
#include "window/LiveFolder.h"
#include "window/LiveFolderTexts.h"
#include "support/FormFixture.h"
#include "support/TestImages.h"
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

  LiveFolder live{*form, {10, 50}};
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
