#include "engine/compose/PageText.h"
#include "engine/compose/TextFonts.h"
#include "engine/page/DesignedFrame.h"
#include "engine/page/PageGeometry.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

// How a caption is laid into its band: wrapped between words onto the lines it may take, the
// middle of what still does not fit given up so that a file name keeps its end, in the colour and
// family the design asks for.

namespace {

QFont captionFont() {
  QFont font(defaultTextFamily());
  font.setPixelSize(12);
  return font;
}

int widthOf(const QString& line) { return QFontMetrics(captionFont()).horizontalAdvance(line); }

void expectEachFits(const QStringList& lines, int width) {
  for (const QString& line : lines) EXPECT_LE(widthOf(line), width) << line.toStdString();
}

}  // namespace

TEST(CaptionWrapping, ALongNameLosesItsMiddleAndKeepsItsExtension) {
  const QString name = QStringLiteral("DSC_000012345678901234.jpg");
  const QStringList lines = wrappedLines(name, captionFont(), widthOf(name) / 2, 1);
  ASSERT_EQ(lines.size(), 1);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("DSC_"))) << lines[0].toStdString();
  EXPECT_TRUE(lines[0].endsWith(QStringLiteral(".jpg"))) << lines[0].toStdString();
  EXPECT_TRUE(lines[0].contains(u'…'));
  expectEachFits(lines, widthOf(name) / 2);
}

TEST(CaptionWrapping, WrapsBetweenWordsBeforeCuttingAnythingShort) {
  const QString text = QStringLiteral("Summer holiday at the sea.jpg");
  const int width = widthOf(QStringLiteral("Summer holiday")) + 2;
  const QStringList lines = wrappedLines(text, captionFont(), width, 3);
  ASSERT_GE(lines.size(), 2);
  EXPECT_EQ(lines.first(), "Summer holiday");
  EXPECT_EQ(lines.join(u' '), text) << "every word is kept";
  expectEachFits(lines, width);
}

// Japanese has no spaces: it breaks between characters, and the last line allowed takes the rest
// with its middle given up.
TEST(CaptionWrapping, JapaneseBreaksBetweenCharactersAndTheLastLineTakesTheRest) {
  const QString text = QStringLiteral("夏の海辺で撮った写真です。家族みんなで出かけました_0042.jpg");
  const int width = widthOf(QStringLiteral("夏の海辺で撮った"));
  for (int allowed = 1; allowed <= 3; ++allowed) {
    const QStringList lines = wrappedLines(text, captionFont(), width, allowed);
    EXPECT_EQ(lines.size(), allowed);
    expectEachFits(lines, width);
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral(".jpg"))) << allowed << ": " << lines.last().toStdString();
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("夏の"))) << allowed;
  }
}

// An aperture or an exposure is one word to a photographer, though a line may break after a slash.
TEST(CaptionWrapping, KeepsACamerasFractionsWhole) {
  const QString text = QStringLiteral("1/1000 s f/1.8 ISO 100");
  const QStringList lines = wrappedLines(text, captionFont(), widthOf(QStringLiteral("1/1000 s f/")) + 1, 3);
  EXPECT_EQ(lines.value(0), QStringLiteral("1/1000 s")) << lines.join(u'|').toStdString();
  EXPECT_EQ(lines.join(u' '), text);
}

TEST(CaptionWrapping, AShortCaptionStaysOneLineWhateverItMayTake) {
  EXPECT_EQ(wrappedLines(QStringLiteral("a.jpg"), captionFont(), 200, 3), QStringList{"a.jpg"});
  EXPECT_EQ(wrappedLines(QString(), captionFont(), 200, 3), QStringList{QString()});
}

// The band under each picture grows by a line's pitch for each further line; the header and
// footer keep their one line.
TEST(CaptionBand, GrowsForEachLineTheCaptionMayTake) {
  PageDesign design;
  design.caption = QStringLiteral("{name}");
  design.header = QStringLiteral("{page}");
  design.captionSize = 12;
  const int one = page_geometry::textBandHeight(12);
  for (int lines = 1; lines <= 3; ++lines) {
    design.captionLines = lines;
    const page_geometry::PageFrame frame = designedFrame(design, {640, 480}, 2, 2, {320, 240});
    EXPECT_EQ(frame.captionHeight, one + (lines - 1) * page_geometry::textLinePitch(12)) << lines;
    EXPECT_EQ(frame.headerHeight, one) << lines;
  }
}

namespace {

// The colour of the strongest ink in the band: the pixel farthest from the background.
QRgb strongestInk(const QImage& band, QRgb background) {
  QRgb strongest = background;
  int farthest = 0;
  for (int y = 0; y < band.height(); ++y)
    for (int x = 0; x < band.width(); ++x) {
      const QRgb p = band.pixel(x, y);
      const int distance = std::abs(qRed(p) - qRed(background)) + std::abs(qGreen(p) - qGreen(background)) +
                           std::abs(qBlue(p) - qBlue(background));
      if (distance > farthest) farthest = distance, strongest = p;
    }
  return qRgb(qRed(strongest), qGreen(strongest), qBlue(strongest));
}

QImage drawnBand(const QString& text, QRgb background, const TextStyle& style, QSize size = {200, 30}) {
  QImage band(size, QImage::Format_RGB32);
  drawTextLines(band, band.rect(), text, background, style);
  return band;
}

}  // namespace

TEST(CaptionColour, IsTheChosenOneOrElseTheOneThatContrasts) {
  const QRgb white = qRgb(255, 255, 255), navy = qRgb(0, 0, 128);
  EXPECT_EQ(strongestInk(drawnBand(QStringLiteral("写真 Photo"), white, TextStyle(20)), white), qRgb(0, 0, 0));
  EXPECT_EQ(strongestInk(drawnBand(QStringLiteral("写真 Photo"), navy, TextStyle(20)), navy), qRgb(255, 255, 255));
  EXPECT_EQ(strongestInk(drawnBand(QStringLiteral("写真 Photo"), white, TextStyle(20, 1, {}, QColor(200, 0, 0))), white), qRgb(200, 0, 0));
}

// One line in a band of one line is drawn as it always was; a band of more lines holds the lines
// the text needs, the first no longer than the band allows.
TEST(CaptionLines, TheDefaultFamilyNamedIsTheDefaultAndMoreLinesShowMoreText) {
  const QRgb white = qRgb(255, 255, 255);
  const QString text = QStringLiteral("IMG_20260815_083000_holiday_by_the_sea.jpg");
  EXPECT_EQ(drawnBand(text, white, TextStyle(12)), drawnBand(text, white, TextStyle(12, 1, defaultTextFamily())));
  const QSize twoLines(120, page_geometry::captionBandHeight(12, 2));
  const QImage one = drawnBand(text, white, TextStyle(12, 1), twoLines), two = drawnBand(text, white, TextStyle(12, 2), twoLines);
  const auto ink = [&](const QImage& band, int top, int height) {
    int count = 0;
    for (int y = top; y < top + height; ++y)
      for (int x = 0; x < band.width(); ++x) count += band.pixel(x, y) != white;
    return count;
  };
  EXPECT_GT(ink(two, 0, twoLines.height() / 2), 20) << "no first line";
  EXPECT_GT(ink(two, twoLines.height() / 2, twoLines.height() / 2), 20) << "no second line";
  EXPECT_GT(ink(two, 0, twoLines.height()), ink(one, 0, twoLines.height()) * 3 / 2) << "the second line shows no more text";
}

struct FamilyCase {
  const char* name;
  const char* asked;
  QStringList closest;
};

class ClosestFamilies : public ::testing::TestWithParam<FamilyCase> {};

TEST_P(ClosestFamilies, AreThoseHoldingTheNameThenThoseAFewLettersAway) {
  const QStringList installed = {"DejaVu Sans", "DejaVu Serif", "Noto Sans CJK JP", "Noto Serif CJK JP", "Liberation Mono"};
  EXPECT_EQ(closestFamilies(QString::fromUtf8(GetParam().asked), installed, 3), GetParam().closest);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ClosestFamilies,
    ::testing::Values(FamilyCase{"PartOfTheName", "Noto Sans", {"Noto Sans CJK JP"}},
                      FamilyCase{"CaseAndSpacesIgnored", "dejavusans", {"DejaVu Sans"}},
                      FamilyCase{"ATypo", "DejaVu Sanz", {"DejaVu Sans"}},
                      FamilyCase{"SeveralHoldIt", "DejaVu", {"DejaVu Sans", "DejaVu Serif"}},
                      FamilyCase{"NothingNear", "Comic Sans MS", {}}, FamilyCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FontProblem, NamesTheInstalledFamiliesNearAFamilyThatIsNot) {
  EXPECT_EQ(fontProblem(QString()), QString());
  EXPECT_EQ(fontProblem(defaultTextFamily()), QString());
  EXPECT_EQ(fontProblem(QStringLiteral("noto sans cjk jp")), QString()) << "a family's name in any case";
  const QString problem = fontProblem(QStringLiteral("Noto Sanz CJK JP"));
  EXPECT_TRUE(problem.contains(QStringLiteral("Noto Sanz CJK JP"))) << problem.toStdString();
  EXPECT_TRUE(problem.contains(defaultTextFamily())) << problem.toStdString();
}
