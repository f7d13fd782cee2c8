/*
 * Runs the built program in batch mode with no display and a private config folder, asking for one
 * 400 × 300 page of two cells with a caption on each picture. It then reads the saved page: dark
 * pixels in the bottom strip of the first cell show that caption text was drawn, and the second
 * cell must stay plain white background.
 */
#include "support/TestImages.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The built program writes text on its pages from the command line with no display at all: it
// takes fonts from an offscreen GUI application only for such a run.
TEST(ProgramPageText, CaptionsAreWrittenWithoutADisplay) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  QImage red(120, 80, QImage::Format_RGB32);
  red.fill(qRgb(220, 20, 20));
  const QString input = temp.filePath(QStringLiteral("赤.png"));
  ASSERT_TRUE(red.save(input));
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // With these removed, the child process has no display and no Qt platform chosen for it.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(QString::fromLatin1(name));
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), temp.filePath(QStringLiteral("config")));
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(PIXQUILT_PROGRAM),
                {QStringLiteral("--batch"), QStringLiteral("--quiet"), QStringLiteral("--size=400x300"),
                 QStringLiteral("--grid=2x1"), QStringLiteral("--format=bmp"), QStringLiteral("--background=white"),
                 QStringLiteral("--caption={stem} {w}x{h}"), QStringLiteral("--caption-size=20"),
                 QStringLiteral("--out=") + temp.path(), input});
  ASSERT_TRUE(process.waitForFinished(60000));
  ASSERT_EQ(process.exitStatus(), QProcess::NormalExit);
  ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  const QImage page(temp.filePath(QStringLiteral("Quiltra001.bmp")));
  ASSERT_EQ(page.size(), QSize(400, 300));
  // With a 2 × 1 grid on 400 × 300, the first cell spans x 0–199; this takes its bottom 30 rows,
  // 270–299.
  const QImage band = page.copy(0, 270, 200, 30);
  int ink = 0;
  // A pixel counts as ink when its grey level is under 128; more than 30 of the strip's 6000 must
  // be.
  for (int y = 0; y < band.height(); ++y)
    for (int x = 0; x < band.width(); ++x) ink += qGray(band.pixel(x, y)) < 128;
  EXPECT_GT(ink, 30) << "no caption text";
  EXPECT_TRUE(isFilledWith(page.copy(200, 0, 200, 300), qRgb(255, 255, 255))) << "the empty cell";
}
