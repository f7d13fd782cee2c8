/*
 * Checks the two resets on a window with a page in progress, both through a button click and
 * through the click handler called directly. The page reset only sets the page number back to 1,
 * so the next save is named page 001 again. The canvas reset empties the canvas to its background
 * and drops its cells, and it enables the settings frame. It keeps the page number, cells per page
 * and unsaved settings.
 */
#include "output/SavePageFixture.h"

namespace {

using Resets = SavePageFixture;

TEST_F(Resets, PageResetKeepsTheFilledCells) {
  form->textPage.setText(QStringLiteral("4"));
  const QImage canvasBefore = form->PicThumDest.image().copy();
  // The settings frame is disabled beforehand so the check below shows the page reset leaves it as
  // it is, unlike the canvas reset.
  form->frmSettei.setEnabled(false);

  form->btnReset.click();

  EXPECT_EQ(form->textPage.text(), QStringLiteral("1"));
  EXPECT_EQ(form->PicThumDest.image(), canvasBefore);
  EXPECT_EQ(form->cellCount(), 3);
  EXPECT_FALSE(form->frmSettei.enabled());
  EXPECT_TRUE(form->btnBMP.enabled());
}

// After pages 1 to 3, the numbering starts again and the overwrite rules decide about page 1.
TEST_F(Resets, PageResetNamesTheNextSavePageOneAgain) {
  for (const char* page : {"1", "2", "3"}) {
    form->textPage.setText(QString::fromLatin1(page));
    ASSERT_EQ(form->btnBMP_Click(), Form1::SaveOutcome::Written);
  }
  form->btnReset_Click();
  // With overwrite off and one yes queued, saving page 001 a second time must ask once, and a
  // question naming the BMP of page 001 proves the numbering restarted.
  form->chkOverWrite.setValue(0);
  ui.answer({true});
  ASSERT_EQ(form->btnBMP_Click(), Form1::SaveOutcome::Written);
  ASSERT_EQ(ui.questions().size(), 1u);
  EXPECT_TRUE(ui.questions()[0].text.startsWith(pagePath(PageFormat::Bmp, "001")));
}

TEST_F(Resets, CanvasResetEmptiesThePageAndNothingElse) {
  form->textPage.setText(QStringLiteral("3"));
  form->textSizeX.setText(form->textSizeX.text());  // an edit, even to the same text
  ASSERT_TRUE(form->settingsDirty());
  const std::int16_t cellsPerPage = form->cellsPerPage();
  form->frmSettei.setEnabled(false);
  // The frame is disabled and the preview shows the original picture, so the reset can be seen
  // enabling the one and turning the other back to the canvas.
  form->Image2.setPicture(&form->PicOrigin);

  form->BtnAllReset.click();

  EXPECT_EQ(form->PicThumDest.image().size(), canvasSize());
  EXPECT_TRUE(isFilledWith(form->PicThumDest.image(), form->PicThumDest.background()));
  EXPECT_EQ(form->Image2.shownBox(), &form->PicThumDest);
  EXPECT_EQ(form->cellCount(), 0);
  EXPECT_TRUE(form->frmSettei.enabled());
  EXPECT_EQ(form->textPage.text(), QStringLiteral("3"));
  EXPECT_EQ(form->cellsPerPage(), cellsPerPage);
  EXPECT_TRUE(form->settingsDirty());
  EXPECT_TRUE(form->btnBMP.enabled());
  EXPECT_TRUE(form->btnJPG.enabled());
}

TEST_F(Resets, SaveRightAfterCanvasResetWritesABackgroundOnlyPage) {
  form->BtnAllReset_Click();
  ASSERT_EQ(form->btnBMP_Click(), Form1::SaveOutcome::Written);
  const QImage written(pagePath(PageFormat::Bmp));
  EXPECT_EQ(written.size(), canvasSize());
  EXPECT_TRUE(isFilledWith(written, form->PicThumDest.background()));
}

}  // namespace
