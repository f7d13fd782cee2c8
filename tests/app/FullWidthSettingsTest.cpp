#include "support/FormFixture.h"

#include "window/WindowTexts.h"

// A settings file edited with a Japanese input method on holds its numbers in full width: each
// reader of a stored number (a grid field's handler, a control's number, a schema option, a
// switch) takes them as the same numbers in ASCII.
using FullWidthSettings = FormFixture;

TEST_F(FullWidthSettings, AreTheSameNumbersInEveryReader) {
  store("SizeX", QStringLiteral("８００"));
  store("ThWidth", QStringLiteral("４００"));
  store("SizeY", QStringLiteral("\u3000３６０"));
  store("ThHeight", QStringLiteral("１８０"));
  store("JpegVal", QStringLiteral("７５"));
  store("Ketasu", QStringLiteral("４"));
  store("Gap", QStringLiteral("１２"));
  store("Fill", QStringLiteral("１"));
  load();
  EXPECT_EQ(form->PicThumDest.pixelSize(), QSize(800, 360));
  EXPECT_EQ(form->cellsPerPage(), 4);
  EXPECT_EQ(form->Slider1.value(), 75);
  EXPECT_EQ(form->textKetasu.text(), "４") << "a digit count that reads is kept as typed";
  EXPECT_EQ(form->pageDesign().gap, 12);
  EXPECT_EQ(form->pageDesign().fitting, PageDesign::Fitting::Fill);
  EXPECT_EQ(form->StatusBar1.panelText(1), window_texts::dropInvitation()) << "no stored value refused";
}
