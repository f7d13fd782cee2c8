#include "engine/compose/PageComposer.h"
#include "engine/page/DesignedFrame.h"
#include "platform/PictureBox.h"
#include "window/PageResume.h"
#include "support/FormFixture.h"
#include "support/TestImages.h"
#include "support/VideoFiles.h"

#include <QDir>
#include <QFile>

// A phone's folder as it comes: photos and clips side by side, one clip held upright, one cut
// short in the copying and one recording of sound. Each clip that can be read takes one cell, as
// a photo does, upright; the others are named with their reasons.

namespace {

constexpr QRgb R = 0xffff0000, G = 0xff00ff00, B = 0xff0000ff, W = 0xffffffff;

class VideoDrop : public FormFixture {
 protected:
  QString in() const { return temp.filePath(QStringLiteral("in")); }

  void put(const QString& name, const QByteArray& bytes) {
    QFile file(QDir(in()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  // A page of columns × rows cells of 200 × 150, saved into out.
  void layCells(int columns, int rows) {
    form->textFolder.setText(QDir::toNativeSeparators(temp.filePath(QStringLiteral("out"))) + QDir::separator());
    form->textSizeX.setText(QString::number(200 * columns));
    form->textSizeY.setText(QString::number(150 * rows));
    form->textTATE.setText(QString::number(columns));
    form->textYOKO.setText(QString::number(rows));
    form->btnSet_Click();
  }

  void SetUp() override {
    ASSERT_TRUE(temp.isValid());
    QDir(temp.path()).mkpath(QStringLiteral("in"));
    QDir(temp.path()).mkpath(QStringLiteral("out"));
    ASSERT_TRUE(quadrantsImage({160, 120}).save(QDir(in()).filePath(QStringLiteral("1-photo.jpg")), "JPEG", 95));
    QString error;
    const QByteArray clip = encodeVideo({.frames = 40}, &error);
    ASSERT_FALSE(clip.isEmpty()) << error.toStdString();
    put(QStringLiteral("2-clip.mp4"), clip);
    // Stored on its side, shown a quarter turn clockwise at 4:3.
    const QByteArray held = encodeVideo({.container = "mov", .stored = {48, 64}, .clockwiseTurn = 90}, &error);
    ASSERT_FALSE(held.isEmpty()) << error.toStdString();
    put(QStringLiteral("3-held.MOV"), held);
    put(QStringLiteral("4-copied-half.mp4"), clip.first(clip.size() / 2));
    ASSERT_TRUE(quadrantsImage({160, 120}).save(QDir(in()).filePath(QStringLiteral("5-photo.png")), "PNG"));
    const QByteArray sound = encodeAudioOnly(&error);
    ASSERT_FALSE(sound.isEmpty()) << error.toStdString();
    put(QStringLiteral("6-voice.mp4"), sound);
  }
};

}  // namespace

TEST_F(VideoDrop, PlacesOneUprightCellPerClipBesideThePhotos) {
  load();
  // Eight cells of 200 × 150, so every picture (4:3) fills its own exactly and no page turns.
  layCells(4, 2);

  form->Image2_OLEDragDrop({in()}, true);
  ASSERT_EQ(form->cellCount(), 4) << "two photos and two clips";
  EXPECT_EQ(form->StatusBar1.panelText(2), "4 / 6");
  EXPECT_EQ(form->StatusBar1.panelText(1), "！！読み込めないﾌｧｲﾙが 2 件ありました｡");
  EXPECT_TRUE(form->StatusBar1.panelToolTip(1).contains(QStringLiteral("4-copied-half.mp4")))
      << form->StatusBar1.panelToolTip(1).toStdString();

  const QImage page = form->PicThumDest.image();
  const QRgb expected[] = {R, G, B, W};
  for (int i = 0; i < 4; ++i) {
    const QRect rect(form->CellLeft(std::int16_t(i)), form->CellTop(std::int16_t(i)), 200, 150);
    // The film strip's dark edge, inside the bottom-left corner: on the clips' cells only.
    const bool clip = i == 1 || i == 2;
    const QRgb corner = page.pixel(rect.bottomLeft() + QPoint(8, -33));
    EXPECT_TRUE(nearColour(corner, clip ? qRgb(24, 24, 24) : B, 48)) << "cell " << i << ": " << std::hex << corner;
    for (int quarter = 0; quarter < 4; ++quarter) {
      const QPoint at = rect.topLeft() + QPoint(rect.width() * (1 + 2 * (quarter % 2)) / 4, rect.height() * (1 + 2 * (quarter / 2)) / 4);
      EXPECT_TRUE(nearColour(page.pixel(at), expected[quarter], 48))
          << "cell " << i << " quarter " << quarter << ": " << std::hex << page.pixel(at);
    }
  }
}

// Spread over three cells, each clip shows three frames in time order; a clip that cannot be read
// is named once, not once for each frame it was to give, and the files after it still come.
TEST_F(VideoDrop, SpreadsEachClipOverItsFramesAndNamesABadOneOnce) {
  store("VideoFrames", "3");
  load();
  layCells(5, 3);

  form->Image2_OLEDragDrop({in()}, true);
  ASSERT_EQ(form->cellCount(), 8) << "two photos and two clips of three frames";
  EXPECT_EQ(form->StatusBar1.panelText(2), "8 / 14");
  EXPECT_EQ(form->StatusBar1.panelText(1), "！！読み込めないﾌｧｲﾙが 2 件ありました｡");

  const QList<PlacedCell> cells = form->filledCells();
  ASSERT_EQ(cells.size(), 8);
  for (const int first : {1, 4}) {
    double previous = -1;
    for (int index = 0; index < 3; ++index) {
      const PlacedCell& cell = cells[first + index];
      EXPECT_EQ(cell.path, cells[first].path);
      EXPECT_EQ(cell.frame, (FrameChoice{index, 3}));
      ASSERT_TRUE(cell.videoSeconds);
      EXPECT_GT(*cell.videoSeconds, previous) << cell.path.toStdString() << " frame " << index;
      previous = *cell.videoSeconds;
    }
  }
  EXPECT_TRUE(cells[7].path.endsWith(u"5-photo.png"));

  // Kept at the window's end, the page comes back with the same frames in the same cells.
  const QString statePath = temp.filePath(QStringLiteral("config/page-in-progress.json"));
  ASSERT_EQ(keepPageForNextStart(*form, statePath), QString());
  form->Form_Unload();
  FakeUiServices nextUi;
  Form1 next(nextUi, settings, pictures);
  next.Form_Load();
  resumeKeptPage(next, statePath);
  EXPECT_EQ(next.filledCells(), cells);
  EXPECT_EQ(next.PicThumDest.image(), form->PicThumDest.image());
}

// A frame of a clip spread over a sheet is captioned with its time, whatever the caption set,
// unless that caption shows something of the video; a clip shown by one frame keeps the caption.
TEST_F(VideoDrop, AFrameOfASpreadClipIsCaptionedWithItsTime) {
  const QString clip = QDir(in()).filePath(QStringLiteral("2-clip.mp4"));
  const auto cellWith = [&](const QString& caption, FrameChoice frame) {
    PictureBox canvas{QStringLiteral("canvas"), 0xff000000}, origin{QStringLiteral("origin"), 0xff000000, true},
        scratch{QStringLiteral("scratch"), 0xff000000};
    canvas.move(0, 0, 200, 180);
    canvas.clearPicture();
    DirectPictureSource source;
    PageComposer composer(canvas, origin, scratch, source);
    PageDesign design;
    design.caption = caption;
    design.captionSize = 20;
    composer.lay(designedFrame(design, {200, 180}, 1, 1, {200, 180}), design);
    EXPECT_TRUE(composer.place(PictureFile(clip, frame), 0, 1).placed);
    return canvas.image();
  };
  const FrameChoice spread{1, 3};
  EXPECT_EQ(cellWith(QStringLiteral("{name}"), spread), cellWith(QStringLiteral("{time}"), spread));
  EXPECT_EQ(cellWith(QStringLiteral("{n}"), spread), cellWith(QStringLiteral("{time}"), spread));
  EXPECT_NE(cellWith(QStringLiteral("{name} {codec}"), spread), cellWith(QStringLiteral("{time}"), spread));
  EXPECT_NE(cellWith(QStringLiteral("{name}"), {}), cellWith(QStringLiteral("{time}"), {}));
}
