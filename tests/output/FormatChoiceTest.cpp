#include "support/FormFixture.h"

#include <QDir>
#include <QFileInfo>

// Choosing the format full pages are saved in: the two option buttons as designed, the formats
// beyond them stored under a key of their own that an older settings file does not have.

namespace {

using FormatChoice = FormFixture;

TEST_F(FormatChoice, WithoutTheKeyTheOptionButtonsDecideAndNothingIsAdded) {
  store("SaveMode", QStringLiteral("1"));
  load();
  EXPECT_EQ(form->autoSaveFormat(), PageFormat::Bmp);
  form->optSaveMode_Click(0);
  EXPECT_EQ(form->autoSaveFormat(), PageFormat::Jpeg);
  form->Form_Unload();
  EXPECT_EQ(stored("SaveFormat"), "<absent>");
  EXPECT_EQ(stored("SaveMode"), "0");
}

TEST_F(FormatChoice, AFormatBeyondTheButtonsIsStoredBesideSaveModeAndComesBack) {
  store("SaveMode", QStringLiteral("1"));
  load();
  int changes = 0;
  QObject::connect(&form->events, &WindowEvents::autoSaveFormatChanged, [&changes] { ++changes; });
  form->chooseAutoSaveFormat(PageFormat::WebP);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(form->autoSaveFormat(), PageFormat::WebP);
  EXPECT_TRUE(form->optSaveMode[1].value()) << "the option buttons keep SaveMode";
  form->Form_Unload();
  EXPECT_EQ(stored("SaveFormat"), "webp");
  EXPECT_EQ(stored("SaveMode"), "1");

  form = std::make_unique<Form1>(ui, settings, pictures);
  load();
  EXPECT_EQ(form->autoSaveFormat(), PageFormat::WebP);
}

// JPG and BMP are the option buttons, whether chosen from the menu or clicked.
TEST_F(FormatChoice, JpgAndBmpSelectTheirOptionButtonAndEndTheFormatBeyond) {
  store("SaveFormat", QStringLiteral("pdf"));
  load();
  EXPECT_EQ(form->autoSaveFormat(), PageFormat::Pdf);
  form->chooseAutoSaveFormat(PageFormat::Bmp);
  EXPECT_EQ(form->autoSaveFormat(), PageFormat::Bmp);
  EXPECT_TRUE(form->optSaveMode[1].value());
  form->chooseAutoSaveFormat(PageFormat::Tiff);
  form->optSaveMode_Click(0);
  EXPECT_EQ(form->autoSaveFormat(), PageFormat::Jpeg);
  form->Form_Unload();
  EXPECT_EQ(stored("SaveFormat"), "") << "a key the file held stays, at its default";
  EXPECT_EQ(stored("SaveMode"), "0");
}

TEST_F(FormatChoice, AStoredValueThatIsNoFormatBeyondTheButtonsIsIgnored) {
  for (const char* text : {"gif", "jpg", "BMP", " png"}) {
    store("SaveMode", QStringLiteral("1"));
    store("SaveFormat", QString::fromLatin1(text));
    form = std::make_unique<Form1>(ui, settings, pictures);
    load();
    EXPECT_EQ(form->autoSaveFormat(), PageFormat::Bmp) << text;
    EXPECT_TRUE(form->optSaveMode[1].value()) << text;
  }
}

// A drop's full pages go out in the format beyond the buttons, named as the JPG pages would be.
TEST_F(FormatChoice, FullPagesOfADropAreSavedInTheChosenFormat) {
  load();
  form->chooseAutoSaveFormat(PageFormat::Png);
  form->textFileName.setText(QStringLiteral("quiltra"));
  QStringList paths;
  for (int i = 1; i <= 4; ++i) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(qRgb(60 * i, 30, 200));
    paths << temp.filePath(QStringLiteral("p%1.bmp").arg(i));
    ASSERT_TRUE(image.save(paths.last()));
  }
  form->Image2_OLEDragDrop(paths, true);
  const QString page = temp.filePath(QStringLiteral("quiltra001.png"));
  ASSERT_TRUE(QFileInfo(page).isFile());
  EXPECT_EQ(QImage(page).size(), QSize(640, 480));
  EXPECT_EQ(QDir(temp.path()).entryList({QStringLiteral("quiltra*")}, QDir::Files), QStringList{QStringLiteral("quiltra001.png")});
}

}  // namespace
