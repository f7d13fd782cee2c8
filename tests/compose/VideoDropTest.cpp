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

  void SetUp() override {
    ASSERT_TRUE(temp.isValid());
    QDir(temp.path()).mkpath(QStringLiteral("in"));
    QDir(temp.path()).mkpath(QStringLiteral("out"));
    ASSERT_TRUE(quadrantsImage({160, 120}).save(QDir(in()).filePath(QStringLiteral("1-photo.jpg")), "JPEG", 95));
    QString error;
    const QByteArray clip = encodeVideo({}, &error);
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
  form->textFolder.setText(QDir::toNativeSeparators(temp.filePath(QStringLiteral("out"))) + QDir::separator());
  // Eight cells of 200 × 150, so every picture (4:3) fills its own exactly and no page turns.
  form->textSizeX.setText(QStringLiteral("800"));
  form->textSizeY.setText(QStringLiteral("300"));
  form->textTATE.setText(QStringLiteral("4"));
  form->textYOKO.setText(QStringLiteral("2"));
  form->btnSet_Click();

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
