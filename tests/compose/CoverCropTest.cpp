#include "engine/compose/CoverCrop.h"
#include "engine/compose/SamplePage.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

// Where a picture that covers its cell is cut: evenly by default, or so that what draws the eye
// stays in the cell. Each picture is drawn as the only cell of a page, as every page draws it.

namespace {

constexpr QSize kPage{120, 90};
const QRgb kRed = qRgb(230, 40, 40);
const QRgb kYellow = qRgb(250, 200, 30);
const QRgb kSkin = qRgb(224, 172, 138);
const QRgb kDeeperSkin = qRgb(190, 140, 110);

std::string describe(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" + std::to_string(r.height());
}

QImage drawn(const QImage& picture, PageDesign::Crop crop) {
  PageDesign design;
  design.fitting = PageDesign::Fitting::Fill;
  design.crop = crop;
  return samplePage(design, kPage, 1, 1, picture);
}

struct OffCentre {
  const char* name;
  QSize picture;
  QRect subject;  // in the picture
  QRgb one, other;
};

// Wide pictures lose their sides, tall ones their top and bottom; the large one is measured on a
// reduced copy.
const OffCentre kOffCentre[] = {
    {"WideNearTheLeft", {400, 200}, {10, 50, 100, 100}, kRed, kYellow},
    {"WideAtTheRightEdge", {400, 200}, {300, 40, 100, 120}, kRed, kYellow},
    {"TallNearTheTop", {200, 400}, {50, 8, 100, 100}, kRed, kYellow},
    {"TallAtTheBottomEdge", {200, 400}, {40, 290, 120, 110}, kRed, kYellow},
    {"SkinTonedNearTheLeft", {400, 200}, {12, 40, 90, 120}, kSkin, kDeeperSkin},
    {"LargeNearTheRight", {2400, 1200}, {1700, 300, 600, 600}, kRed, kYellow},
};

class OffCentreSubject : public ::testing::TestWithParam<OffCentre> {};

// The centre crop cuts the subject; the attention crop shows all of it, as large as the cover
// scale makes it.
TEST_P(OffCentreSubject, IsKeptWholeWhereTheCentreCropCutsIt) {
  const OffCentre& c = GetParam();
  const QImage picture = subjectOnGrey(c.picture, c.subject, c.one, c.other);
  const double scale = std::max(double(kPage.width()) / c.picture.width(), double(kPage.height()) / c.picture.height());
  const QSize whole(qRound(c.subject.width() * scale), qRound(c.subject.height() * scale));

  const QRect centred = subjectBounds(drawn(picture, PageDesign::Crop::Centre));
  EXPECT_LT(centred.width() * centred.height(), whole.width() * whole.height() * 3 / 4) << "the centre crop should cut it: " << describe(centred);

  const QRect kept = subjectBounds(drawn(picture, PageDesign::Crop::Attention));
  EXPECT_NEAR(kept.width(), whole.width(), 2) << describe(kept);
  EXPECT_NEAR(kept.height(), whole.height(), 2) << describe(kept);
  EXPECT_TRUE(QRect(QPoint(), kPage).contains(kept));
}

INSTANTIATE_TEST_SUITE_P(Subjects, OffCentreSubject, ::testing::ValuesIn(kOffCentre),
                         [](const auto& info) { return std::string(info.param.name); });

// Where nothing draws the eye more off the centre than at it, the attention crop is the centre
// crop to the last pixel: a flat picture, a subject in the middle, a picture that fits exactly.
TEST(AttentionCrop, IsTheCentreCropWhereNoPartStandsOut) {
  struct Case {
    const char* name;
    QImage picture;
  };
  QImage flat(400, 200, QImage::Format_RGB32);
  flat.fill(qRgb(40, 90, 200));
  const Case cases[] = {
      {"flat", flat},
      {"subject in the middle", subjectOnGrey({400, 200}, {150, 50, 100, 100}, kRed, kYellow)},
      {"same shape as the cell", subjectOnGrey({240, 180}, {0, 0, 60, 60}, kRed, kYellow)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QRect centred = coverCropRect(kPage, c.picture.size(), PageDesign::Crop::Centre, c.picture);
    const QRect attention = coverCropRect(kPage, c.picture.size(), PageDesign::Crop::Attention, c.picture);
    EXPECT_EQ(attention, centred);
    EXPECT_EQ(drawn(c.picture, PageDesign::Crop::Attention), drawn(c.picture, PageDesign::Crop::Centre));
  }
}

// The window is held to the picture whatever the picture and the area: nothing of the area is
// left uncovered, and degenerate sizes give what the centre crop gives.
TEST(AttentionCrop, NeverUncoversTheArea) {
  struct Case {
    const char* name;
    QSize area;
    QImage picture;
  };
  const Case cases[] = {
      {"subject at the very edge", {100, 100}, subjectOnGrey({300, 100}, {0, 0, 20, 100}, kRed, kYellow)},
      {"one pixel of overhang", {99, 100}, subjectOnGrey({100, 100}, {90, 0, 10, 100}, kRed, kYellow)},
      {"a line of a picture", {50, 50}, subjectOnGrey({1, 500}, {0, 480, 1, 20}, kRed, kYellow)},
      {"a one-pixel area", {1, 1}, subjectOnGrey({40, 10}, {30, 0, 10, 10}, kRed, kYellow)},
      {"no picture", {50, 50}, QImage()},
      {"no area", {0, 50}, subjectOnGrey({40, 10}, {30, 0, 10, 10}, kRed, kYellow)},
      {"noise everywhere", {120, 90}, noiseImage({90, 300}, 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QSize natural = c.picture.isNull() ? QSize(80, 20) : c.picture.size();
    const QRect centred = coverCropRect(c.area, natural, PageDesign::Crop::Centre, c.picture);
    const QRect attention = coverCropRect(c.area, natural, PageDesign::Crop::Attention, c.picture);
    EXPECT_EQ(attention.size(), centred.size());
    if (!c.area.isEmpty()) {
      EXPECT_TRUE(attention.contains(QRect(QPoint(), c.area))) << describe(attention);
    }
  }
}

}  // namespace
