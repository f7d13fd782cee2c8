#include "engine/sinks/PageIndex.h"
#include "support/ExifPhotos.h"
#include "support/FormFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

struct Source {
  const char* name;
  QSize size;
  QRgb colour;
};

// Pictures whose shapes put them differently into a 320 x 240 cell: filling it, with bands above
// and below, with bands left and right.
const Source kSources[] = {
    {"wide.png", {200, 50}, qRgb(250, 20, 20)},   {"tall.png", {40, 160}, qRgb(20, 250, 20)},
    {"same.png", {64, 48}, qRgb(20, 20, 250)},    {"square.png", {90, 90}, qRgb(250, 250, 20)},
    {"taken.jpg", {120, 90}, qRgb(20, 250, 250)}, {"last.png", {30, 70}, qRgb(250, 20, 250)},
};

QJsonObject readJson(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return QJsonDocument::fromJson(file.readAll()).object();
}

QRect rectOf(const QJsonValue& value) {
  return QRect(value["x"].toInt(), value["y"].toInt(), value["width"].toInt(), value["height"].toInt());
}

bool near(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) < 40;
}

}  // namespace

using PageIndex = FormFixture;

// Six pictures on the 2 x 2 grid make two pages; each page's record lists its cells with the
// right file, natural size and date, and each rectangle is where that picture's colour is on the
// saved page, black bands around it.
TEST_F(PageIndex, EachSavedPageListsItsCellsAsThePixelsShowThem) {
  load();
  DropOptions options;
  options.pageIndex = true;
  form->setDropOptions(options);
  form->optSaveMode.select(1);  // BMP: the colours stay exact
  QStringList paths;
  for (const Source& source : kSources) {
    QImage image(source.size, QImage::Format_RGB32);
    image.fill(source.colour);
    paths << tempPath(QString::fromLatin1(source.name));
    if (paths.last().endsWith(u".jpg"))
      ASSERT_TRUE(writeBytes(paths.last(), jpegTakenAt(image, "2022:02:03 04:05:06")));
    else
      ASSERT_TRUE(image.save(paths.last()));
  }
  ui.answer({true});  // save the partly filled last page
  form->Image2_OLEDragDrop(paths, true);

  for (int page = 0; page < 2; ++page) {
    const QString pagePath = tempPath(QStringLiteral("Quiltra%1.bmp").arg(page + 1, 3, 10, QChar(u'0')));
    const QImage pixels(pagePath);
    ASSERT_FALSE(pixels.isNull()) << pagePath.toStdString();
    const QJsonObject index = readJson(pagePath + ".json");
    EXPECT_EQ(index["page"].toString(), QFileInfo(pagePath).fileName());
    const QJsonArray cells = index["cells"].toArray();
    ASSERT_EQ(cells.size(), page == 0 ? 4 : 2);
    for (int i = 0; i < cells.size(); ++i) {
      const Source& source = kSources[page * 4 + i];
      const QJsonValue cell = cells[i];
      SCOPED_TRACE(source.name);
      EXPECT_EQ(cell["cell"].toInt(), i);
      EXPECT_EQ(cell["file"].toString(), paths[page * 4 + i]);
      EXPECT_EQ(QSize(cell["size"]["width"].toInt(), cell["size"]["height"].toInt()), source.size);
      EXPECT_EQ(cell["taken"].toString(), QString(source.name == std::string("taken.jpg") ? "2022-02-03T04:05:06" : ""));
      const QRect rect = rectOf(cell["rect"]);
      const QRect cellRect((i % 2) * 320, (i / 2) * 240, 320, 240);
      ASSERT_TRUE(cellRect.contains(rect)) << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
      EXPECT_TRUE(near(pixels.pixel(rect.topLeft()), source.colour));
      EXPECT_TRUE(near(pixels.pixel(rect.bottomRight()), source.colour));
      EXPECT_TRUE(near(pixels.pixel(rect.center()), source.colour));
      // Just outside the picture, inside its cell: the black band.
      for (const QPoint outside : {rect.topLeft() - QPoint(1, 1), rect.bottomRight() + QPoint(1, 1)}) {
        if (cellRect.contains(outside)) {
          EXPECT_EQ(pixels.pixel(outside) & 0xffffff, 0u);
        }
      }
    }
  }
}

TEST_F(PageIndex, NoRecordIsWrittenWhenTheOptionIsOff) {
  load();
  form->textFolder.setText(QDir::toNativeSeparators(temp.path()) + QDir::separator());
  fillCells(3);
  form->textFolder.setText(QDir::toNativeSeparators(temp.path()) + QDir::separator());
  ASSERT_EQ(form->btnBMP_Click(), Form1::SaveOutcome::Written);
  EXPECT_TRUE(QFile::exists(tempPath("Quiltra001.bmp")));
  EXPECT_EQ(QDir(temp.path()).entryList({"*.json"}, QDir::Files), QStringList());
}

// A record that cannot be written fails the save like the page itself, naming the record.
TEST_F(PageIndex, ARecordThatCannotBeWrittenIsReportedWithItsName) {
  load();
  DropOptions options;
  options.pageIndex = true;
  form->setDropOptions(options);
  fillCells(2);
  form->textFolder.setText(QDir::toNativeSeparators(temp.path()) + QDir::separator());
  ASSERT_TRUE(QDir(temp.path()).mkpath("Quiltra001.bmp.json/occupied"));  // a folder where the record goes
  EXPECT_EQ(form->btnBMP_Click(), Form1::SaveOutcome::Failed);
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_TRUE(ui.messages()[0].text.contains("Quiltra001.bmp.json")) << ui.messages()[0].text.toStdString();
}
