/*
 * Drives the form's drop handling end to end through Image2_OLEDragDrop, with picture files
 * written into a temporary in/ folder and pages expected there or in out/. The scripted ui fake
 * answers questions in order and can pick folders. It also runs callbacks at numbered event
 * points, which is how the tests click Cancel, reset, close the window or read status-bar panels
 * mid-drop. Between them, the tests cover filling and saving pages with and without auto-save, the
 * partial-page question, unreadable, piped, truncated and missing inputs, failed saves, folder
 * drops, the page-number ceiling, and the state of the controls after a drop.
 */
#include "support/FormFixture.h"
#include "support/HangGuard.h"
#include "support/TestImages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <sys/stat.h>

// The drop loop headless: real picture files in a temporary folder, the scripted fake answering
// the questions and clicking at event points. Event point 1 is the one inside SetBusy; file k's
// event point is k + 1.
class Drop : public FormFixture {
 protected:
  // The form's folder is pointed at out/ before any drop, so a page found in in/ shows that the
  // folder followed the dropped files.
  void SetUp() override {
    ASSERT_TRUE(temp.isValid());
    QDir(temp.path()).mkpath(QStringLiteral("in"));
    QDir(temp.path()).mkpath(QStringLiteral("out"));
    load();
    form->textFolder.setText(folder(QStringLiteral("out")));
  }

  // Native separators plus a trailing separator, the same shape textFolder is compared against.
  QString folder(const QString& name) const { return QDir::toNativeSeparators(temp.filePath(name)) + QDir::separator(); }

  // n small pictures of distinct colours, named prefix1.png, prefix2.png, ...
  QStringList pictures(int n, const QString& prefix = QStringLiteral("photo")) {
    QStringList paths;
    for (int i = 1; i <= n; ++i) {
      QImage image(40, 30, QImage::Format_RGB32);
      // Red steps by 20 per index and green falls by the same amount, so each picture of a drop
      // has its own colour.
      image.fill(qRgb(20 * i % 256, 255 - 20 * i % 256, 128));
      const QString path = temp.filePath(QStringLiteral("in/%1%2.png").arg(prefix).arg(i));
      EXPECT_TRUE(image.save(path));
      paths << path;
    }
    return paths;
  }

  // Pages go to the folder shown before the filling file was placed: the dropped files' folder,
  // except for a first page of one cell, which goes to the folder shown before the drop.
  bool saved(const QString& name, const char* where = "in/") const {
    return QFileInfo::exists(temp.filePath(QString::fromLatin1(where) + name));
  }
  // The second argument is passed as true in every test here.
  void drop(const QStringList& paths) { form->Image2_OLEDragDrop(paths, true); }
  QStringList questionTexts() const {
    QStringList texts;
    for (const auto& q : ui.questions()) texts << q.text;
    return texts;
  }
  // Records a panel's text at each of the first `points` event points.
  void recordPanel(int panel, int points) {
    // Event point i is the i-th callback the form reaches during the drop. Point 1 falls inside
    // SetBusy, so a panel is sampled before any file.
    for (int i = 1; i <= points; ++i)
      ui.atEventPoint(i, [this, panel] { recorded.push_back(form->StatusBar1.panelText(panel)); });
  }
  std::vector<QString> recorded;
};

const QString kPartialQuestion = QStringLiteral("もう画像がありません｡この状態で画像を保存しますか？");
const QString kPageQuestion = QStringLiteral("この画像を保存しますか？");

// A page holds four cells here. The first four files fill and auto-save page 1, and files 5 and 6
// start page 2. With the drop over, the partial-page question is asked once; answering yes saves
// page 2 and moves the counter to 3. The later checks show the controls restored once the drop
// ends.
TEST_F(Drop, SixFilesOnTwoByTwoSavePageOneThenAskAboutTheRest) {
  ui.answer({true});
  drop(pictures(6));
  EXPECT_TRUE(saved("Quiltra001.jpg"));
  EXPECT_TRUE(saved("Quiltra002.jpg"));
  EXPECT_EQ(questionTexts(), QStringList{kPartialQuestion});
  EXPECT_EQ(ui.questions()[0].title, "画像の保存");
  EXPECT_EQ(ui.questions()[0].question, Question::SavePartialPage);
  EXPECT_EQ(form->textPage.text(), "3");
  EXPECT_EQ(form->cellCount(), 0);
  EXPECT_TRUE(form->btnJPG.enabled());
  EXPECT_TRUE(form->btnBMP.enabled());
  EXPECT_FALSE(form->btnCancel.enabled());
  EXPECT_TRUE(form->frmSettei.enabled());
  EXPECT_EQ(form->mousePointer(), MousePointer::Default);
}

// Declining keeps the two placed cells and leaves the counter at page 2, so the next drop
// continues that page.
TEST_F(Drop, AnsweringNoKeepsThePartialPageForTheNextDrop) {
  ui.answer({false});
  drop(pictures(6));
  EXPECT_TRUE(saved("Quiltra001.jpg"));
  EXPECT_FALSE(saved("Quiltra002.jpg"));
  EXPECT_EQ(form->textPage.text(), "2");
  EXPECT_EQ(form->cellCount(), 2);
}

// Three files leave a free cell, so nothing is asked. The fourth file of the next drop fills the
// page, which is saved without a question.
TEST_F(Drop, ADropThatFitsThePageNeverAsksAndTheNextFillsIt) {
  const QStringList files = pictures(4);
  drop(files.mid(0, 3));
  EXPECT_TRUE(ui.questions().empty());
  EXPECT_EQ(form->cellCount(), 3);
  drop(files.mid(3));
  EXPECT_TRUE(saved("Quiltra001.jpg"));
  EXPECT_EQ(form->cellCount(), 0);
  EXPECT_TRUE(ui.questions().empty());
}

// With auto-save off, a full page asks kPageQuestion instead. Answering no clears the cells, saves
// nothing and leaves the page number at 1.
TEST_F(Drop, WithoutAutoSaveNoEmptiesThePageUnsaved) {
  form->chkAutoSave.setValue(0);
  ui.answer({false});
  drop(pictures(4));
  EXPECT_EQ(questionTexts(), QStringList{kPageQuestion});
  EXPECT_FALSE(saved("Quiltra001.jpg"));
  EXPECT_EQ(form->textPage.text(), "1");
  EXPECT_EQ(form->cellCount(), 0);
}

// 3 + 5 = 8 files fill exactly two pages, so no partial page is left to ask about.
TEST_F(Drop, ThreeCellsFilledThenFiveFilesTurnTwoPages) {
  const QStringList files = pictures(8);
  drop(files.mid(0, 3));
  drop(files.mid(3));
  EXPECT_TRUE(saved("Quiltra001.jpg"));
  EXPECT_TRUE(saved("Quiltra002.jpg"));
  EXPECT_EQ(form->cellCount(), 0);
  EXPECT_TRUE(ui.questions().empty());
}

TEST_F(Drop, ProgressAndPathAfterEachFile) {
  const QStringList files = pictures(5);
  recordPanel(2, 8);
  std::vector<QString> paths;
  // Panel 1 holds the path of the file just placed. Point 6, the page turn, is skipped, so the
  // five samples line up with the five files.
  for (int point : {2, 3, 4, 5, 7}) ui.atEventPoint(point, [&] { paths.push_back(form->StatusBar1.panelText(1)); });
  ui.answer({false});
  drop(files);
  // Event points: SetBusy, files 1-4, the page turn, file 5, SetBusy.
  EXPECT_EQ(recorded, (std::vector<QString>{"", "1 / 5", "2 / 5", "3 / 5", "4 / 5", "4 / 5", "5 / 5", "5 / 5"}));
  EXPECT_EQ(paths, std::vector<QString>(files.begin(), files.end()));
}

TEST_F(Drop, CancelAtFileThreeOfTenStopsWithThreeCounted) {
  // Point 4 is file 3's event point. The progress shows 3 of 10 counted, yet only two cells stay
  // filled, and the leftover page is offered once.
  ui.atEventPoint(4, [&] { form->btnCancel.click(); });
  ui.answer({false});
  drop(pictures(10));
  EXPECT_EQ(form->StatusBar1.panelText(1), "！！ｷｬﾝｾﾙﾎﾞﾀﾝが押されました。");
  EXPECT_EQ(form->StatusBar1.panelText(2), "3 / 10");
  EXPECT_EQ(form->cellCount(), 2);
  EXPECT_EQ(questionTexts(), QStringList{kPartialQuestion});
  // Once the drop has ended, a pending cancel request must not remain alongside an enabled Cancel
  // button.
  EXPECT_FALSE(form->cancelRequested() && form->btnCancel.enabled());
}

TEST_F(Drop, EditedGridIsAppliedFirst) {
  const QStringList files = pictures(3);
  drop(files.mid(0, 2));
  // Three columns by the two rows gives six cells. The next drop must apply this grid before
  // placing anything, wiping the two earlier cells.
  form->textTATE.setText(QStringLiteral("3"));
  drop(files.mid(2));
  EXPECT_EQ(form->cellsPerPage(), 6);
  EXPECT_EQ(form->cellCount(), 1);
  EXPECT_EQ(form->PicThumDest.image().pixel(250, 100), qRgb(0, 0, 0));  // the old second cell is gone
}

TEST_F(Drop, ResetDuringAFileLeavesCellZeroEmpty) {
  bool settingsUsableDuringDrop = false;
  // The reset lands at file 2's event point. Point 4 then checks that btnSet can still be used
  // while the drop runs.
  ui.atEventPoint(3, [&] { form->BtnAllReset.click(); });
  ui.atEventPoint(4, [&] { settingsUsableDuringDrop = form->btnSet.usable(); });
  drop(pictures(3));
  EXPECT_EQ(form->cellCount(), 2);
  // Cell 0 stays black after the reset while cell 1 holds a picture, and two cells are counted.
  EXPECT_EQ(form->PicThumDest.image().pixel(100, 100), qRgb(0, 0, 0));
  EXPECT_NE(form->PicThumDest.image().pixel(480, 100), qRgb(0, 0, 0));
  EXPECT_TRUE(settingsUsableDuringDrop);
}

// With one cell per page, the first file fills and saves the page at once, so the page goes to
// out/. The folder shown afterwards is the dropped files' in/.
TEST_F(Drop, OneCellPageSavesIntoTheFolderShownBeforeTheDrop) {
  form->textTATE.setText(QStringLiteral("1"));
  form->textYOKO.setText(QStringLiteral("1"));
  drop(pictures(1));
  EXPECT_TRUE(saved("Quiltra001.jpg", "out/"));
  EXPECT_EQ(form->textFolder.text(), folder(QStringLiteral("in")));
}

TEST_F(Drop, UnreadableFilesArePassedOverAndReported) {
  QStringList files = pictures(3);
  const QString broken = temp.filePath(QStringLiteral("in/broken.jpg"));
  QFile file(broken);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a picture");
  file.close();
  // The order becomes picture, broken, picture, missing, picture, so both failures sit between
  // pictures that must still be placed.
  files.insert(1, broken);
  files.insert(3, temp.filePath(QStringLiteral("in/missing.png")));
  ui.answer({false});  // five files dropped, more than the page holds
  const int before = ui.eventPoints();
  drop(files);
  EXPECT_EQ(form->cellCount(), 3);
  EXPECT_EQ(form->StatusBar1.panelText(2), "3 / 5");
  // Counted in the panel, whatever the names; the first by name and reason in the tooltip,
  // below the path of the last file placed.
  EXPECT_EQ(form->StatusBar1.panelText(1), "！！読み込めないﾌｧｲﾙが 2 件ありました｡");
  EXPECT_EQ(form->StatusBar1.panelToolTip(1),
            files.last() + "\n！！読み込めないﾌｧｲﾙがありました: broken.jpg (対応していない画像形式です｡) ほか 1 件");
  // Unreadable files reach no event point. Only the three pictures add one each between the two
  // SetBusy points.
  EXPECT_EQ(ui.eventPoints() - before, 1 + 3 + 1);  // SetBusy, the three pictures, SetBusy
}

// A FIFO would block the drop at its first read, forever, with CANCEL never running.
TEST_F(Drop, AFifoIsReportedUnreadableWithoutWaitingForIt) {
  QStringList files = pictures(2);
  const QString fifo = temp.filePath(QStringLiteral("in/pipe.png"));
  // mkfifo returns 0 on success. The .png name makes the pipe look like a picture.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  files.insert(1, fifo);
  {
    // The guard's 30 seconds bound the drop, so a read that blocks on the pipe fails the test
    // instead of hanging it.
    const HangGuard guard("a drop holding a FIFO", std::chrono::seconds(30));
    drop(files);
  }
  EXPECT_EQ(form->cellCount(), 2);
  EXPECT_EQ(form->StatusBar1.panelText(2), "2 / 3");
  EXPECT_EQ(form->StatusBar1.panelText(1), "！！読み込めないﾌｧｲﾙが 1 件ありました｡");
  EXPECT_TRUE(form->StatusBar1.panelToolTip(1).endsWith(
      "\n！！読み込めないﾌｧｲﾙがありました: pipe.png (名前付きﾊﾟｲﾌﾟ(FIFO)なので画像ﾌｧｲﾙではありません｡)"));
}

// A JPEG cut short is placed as far as it goes, and the end note names it all the same.
TEST_F(Drop, ATruncatedJpegIsPlacedAndNamedInTheNote) {
  QStringList files = pictures(2);
  const QString cut = temp.filePath(QStringLiteral("in/cut.jpg"));
  ASSERT_TRUE(gradientImage(QSize(200, 150)).save(cut, "JPEG"));
  QFile file(cut);
  // Halving the byte count cuts the JPEG mid-data. It is still placed, making 3 of 3, and also
  // counted as unreadable.
  ASSERT_TRUE(file.resize(file.size() / 2));
  files.insert(1, cut);
  drop(files);
  EXPECT_EQ(form->cellCount(), 3);
  EXPECT_EQ(form->StatusBar1.panelText(2), "3 / 3");
  EXPECT_EQ(form->StatusBar1.panelText(1), "！！読み込めないﾌｧｲﾙが 1 件ありました｡");
  EXPECT_TRUE(form->StatusBar1.panelToolTip(1).endsWith("\n！！読み込めないﾌｧｲﾙがありました: cut.jpg (JPEGﾌｧｲﾙが途中で終わっています｡)"));
}

TEST_F(Drop, ThePageSavedBeforeAnUnreadableFileStaysReadable) {
  QStringList files = pictures(4);
  files << temp.filePath(QStringLiteral("in/missing.png"));
  // The saved-page line must stay first in the tooltip, with the unreadable-file note after it.
  drop(files);  // the fourth file fills the page, which is saved; then the missing one
  ASSERT_TRUE(saved("Quiltra001.jpg"));
  const QString savedText = QStringLiteral("☆") + folder(QStringLiteral("in")) + QStringLiteral("Quiltra001.jpg を保存しています｡");
  EXPECT_EQ(form->StatusBar1.panelText(1), "！！読み込めないﾌｧｲﾙが 1 件ありました｡");
  EXPECT_TRUE(form->StatusBar1.panelToolTip(1).startsWith(savedText + u'\n')) << form->StatusBar1.panelToolTip(1).toStdString();
}

TEST_F(Drop, ADropOfOnlyUnreadableFilesCountsNoneDone) {
  // None of these files exist, so the count stays at 0 of 3 and no cell is filled.
  drop({temp.filePath(QStringLiteral("in/a.png")), temp.filePath(QStringLiteral("in/b.png")), temp.filePath(QStringLiteral("in/c.png"))});
  EXPECT_EQ(form->StatusBar1.panelText(2), "0 / 3");
  EXPECT_EQ(form->cellCount(), 0);
  EXPECT_EQ(form->StatusBar1.panelText(1), "！！読み込めないﾌｧｲﾙが 3 件ありました｡");
}

TEST_F(Drop, AFailedSaveStopsTheDropWithNothingLost) {
  form->textTATE.setText(QStringLiteral("1"));
  form->textYOKO.setText(QStringLiteral("1"));
  // The folder does not exist, so saving the first page fails. The fake is given no folder to
  // choose, so the folder request is declined.
  const QString missing = QDir::toNativeSeparators(temp.filePath(QStringLiteral("no/such/folder"))) + QDir::separator();
  form->textFolder.setText(missing);
  drop(pictures(3));  // the first file fills the page, to be saved into the missing folder
  EXPECT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.folderRequests(), 1);
  // The failed page keeps its number and its cell, and the two files after it are left unplaced
  // without any question.
  EXPECT_EQ(form->textPage.text(), "1");
  EXPECT_EQ(form->cellCount(), 1);
  EXPECT_EQ(form->StatusBar1.panelText(2), "1 / 3");
  EXPECT_EQ(form->StatusBar1.panelText(1), "！！ﾄﾞﾛｯﾌﾟを中止しました｡残りの 2 ﾌｧｲﾙは置いていません｡");
  EXPECT_NE(form->PicThumDest.image().pixel(100, 100), qRgb(0, 0, 0));
  EXPECT_TRUE(ui.questions().empty());

  // The next drop offers the kept page first; declined again, nothing of this drop is placed.
  drop(pictures(2, QStringLiteral("again")));
  // The kept page is offered for saving before anything of the new drop. A second declined folder
  // request places nothing more.
  EXPECT_EQ(ui.folderRequests(), 2);
  EXPECT_EQ(form->StatusBar1.panelText(2), "0 / 2");
  EXPECT_EQ(form->StatusBar1.panelText(1), "！！ﾄﾞﾛｯﾌﾟを中止しました｡残りの 2 ﾌｧｲﾙは置いていません｡");
  EXPECT_EQ(form->cellCount(), 1);

  // And again, this time into a folder the user picks.
  ui.chooseFolders({temp.filePath(QStringLiteral("out"))});
  drop(pictures(1, QStringLiteral("late")));
  EXPECT_TRUE(saved("Quiltra001.jpg", "out/"));
  EXPECT_TRUE(saved("Quiltra002.jpg", "out/"));
  EXPECT_EQ(form->textPage.text(), "3");
  EXPECT_EQ(form->cellCount(), 0);
}

TEST_F(Drop, AFolderStandsForItsPicturesInNaturalOrder) {
  QDir(temp.path()).mkpath(QStringLiteral("in/album"));
  // notes.txt is not a picture and is left out. The rest come in natural, case-insensitive order:
  // 1, 2, 10.
  for (const char* name : {"img10.png", "img2.png", "notes.txt", "IMG1.png"}) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(temp.filePath(QStringLiteral("in/album/") + QString::fromLatin1(name)), "PNG");
  }
  std::vector<QString> placed;
  // File k's event point is k + 1, so points 2 to 4 catch the three placements.
  for (int k = 1; k <= 3; ++k) ui.atEventPoint(k + 1, [&] { placed.push_back(QFileInfo(form->StatusBar1.panelText(1)).fileName()); });
  drop({temp.filePath(QStringLiteral("in/album"))});
  EXPECT_EQ(placed, (std::vector<QString>{"IMG1.png", "img2.png", "img10.png"}));
  EXPECT_EQ(form->StatusBar1.panelText(2), "3 / 3");
}

TEST_F(Drop, ClosingTheWindowEndsTheDropAndStoresOnce) {
  // Closing at file 2's event point ends the drop at 2 of 6 without asking about the partial page.
  ui.atEventPoint(3, [&] { form->Form_Unload(); });
  const int before = settings.writeCount();
  drop(pictures(6));
  EXPECT_EQ(form->StatusBar1.panelText(2), "2 / 6");
  // The write count is pinned at 13 for the whole drop, so a second store of the settings would
  // show up here.
  EXPECT_EQ(settings.writeCount() - before, 13);
  EXPECT_TRUE(ui.questions().empty());
  EXPECT_FALSE(form->busy());
}

TEST_F(Drop, TheLastPageNumberStopsInsteadOfWrappingToOne) {
  form->textTATE.setText(QStringLiteral("1"));
  form->textYOKO.setText(QStringLiteral("1"));
  // 32767 is the largest value std::int16_t holds. The first file saves page 32767; the counter
  // must then stay there and the drop stop with one message naming it, rather than going on to 1.
  form->textPage.setText(QStringLiteral("32767"));
  drop(pictures(3));
  EXPECT_TRUE(saved("Quiltra32767.jpg", "out/"));
  EXPECT_FALSE(saved("Quiltra001.jpg", "out/"));
  EXPECT_EQ(form->textPage.text(), "32767");
  EXPECT_EQ(form->StatusBar1.panelText(2), "1 / 3");
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_TRUE(ui.messages()[0].text.contains(QStringLiteral("32767")));
}

TEST_F(Drop, DragsAreRefusedWhileADropRuns) {
  bool acceptedDuringDrop = true;
  // Point 2 falls during file 1, so the drag-over query runs while the drop is busy.
  ui.atEventPoint(2, [&] { acceptedDuringDrop = form->Image2_OLEDragOver({}, true); });
  drop(pictures(1));
  EXPECT_FALSE(acceptedDuringDrop);
  // Once the drop is over, a drag is accepted when the second argument is true and refused when it
  // is false.
  EXPECT_TRUE(form->Image2_OLEDragOver({}, true));
  EXPECT_FALSE(form->Image2_OLEDragOver({}, false));
}
