#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Qt's SVG reader draws text with fonts, which only a run with a GUI application has: the batch
// has one when its pages carry text. Run as the program itself, since without one Qt ends the
// process outright.

namespace {

struct SvgCase {
  const char* name;
  QStringList extraOptions;
  int exitStatus;
  bool placed;
};

class BatchSvg : public ::testing::TestWithParam<SvgCase> {};

TEST_P(BatchSvg, WithTextIsPlacedOrRefusedWithTheReasonNeverEndsTheRun) {
  QTemporaryDir temp;
  const QDir root(temp.path());
  ASSERT_TRUE(root.mkpath("out") && root.mkpath("config"));
  QFile svg(root.filePath("label.svg"));
  ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
  svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='96' height='64'><rect width='96' height='64' fill='#00f'/>"
            "<text x='8' y='40' font-size='20' fill='#ff0'>Label</text></svg>");
  svg.close();

  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_CONFIG_HOME", root.filePath("config"));
  environment.remove("QT_QPA_PLATFORM");  // the batch needs no display of any kind
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(PIXQUILT_PROGRAM), QStringList{"--batch", "--quiet", "--grid", "1x1", "--size", "96x64",
                                                              "--format", "bmp", "--out", root.filePath("out")} +
                                                      GetParam().extraOptions + QStringList{svg.fileName()});
  ASSERT_TRUE(process.waitForFinished(60000));
  const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << errors.toStdString();
  EXPECT_EQ(process.exitCode(), GetParam().exitStatus) << errors.toStdString();
  const QImage page(root.filePath("out/Quiltra001.bmp"));
  if (GetParam().placed) {
    ASSERT_FALSE(page.isNull()) << errors.toStdString();
    EXPECT_EQ(page.pixel(48, 4) & 0xffffff, 0x0000ffu) << "the picture's top, blue";
  } else {
    EXPECT_TRUE(errors.contains("label.svg") && errors.contains("SVG")) << errors.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, BatchSvg,
                         ::testing::Values(SvgCase{"WithoutTextOnThePages", {}, 1, false},
                                           SvgCase{"WithACaption", {"--caption", "{name}"}, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
