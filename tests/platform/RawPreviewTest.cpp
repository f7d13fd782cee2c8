#include "platform/DecodeLimits.h"
#include "platform/ImageLoader.h"

#include "platform/RawPreviewDecoder.h"
#include "platform/ReasonTexts.h"
#include "support/DngFiles.h"
#include "support/TempFolderTest.h"
#include "support/TestImages.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {


QByteArray jpeg(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, "JPEG", 95));
  return bytes;
}

class RawPreview : public TempFolderTest {};

class RawOrientation : public RawPreview, public ::testing::WithParamInterface<QuadrantTurn> {};

// The preview (stored red, green / blue, white) stands upright by the RAW's orientation. The
// preview carries an EXIF orientation of its own, a half turn, as cameras that copy the RAW's
// into it do: applied on top, it would turn the picture twice.
TEST_P(RawOrientation, StandsUprightByTheRawsOrientationAlone) {
  const QuadrantTurn& c = GetParam();
  const QByteArray preview = jpegWithOrientation(jpeg(quadrantsImage({320, 160})), 3);
  const QString path = write(QStringLiteral("photo.dng"), minimalDng(preview, {320, 160}, c.orientation));
  const bool quarterTurn = c.orientation >= 5;
  for (QSize fitInto : {QSize(), QSize(40, 40)}) {
    const LoadResult loaded = loadPicture(path, fitInto);
    ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
    EXPECT_EQ(loaded.picture.natural, quarterTurn ? QSize(160, 320) : QSize(320, 160));
    const QImage& p = loaded.picture.pixels;
    // Reduced by the JPEG decoder's DCT scaling, as a JPEG of the preview's size would be.
    EXPECT_EQ(std::max(p.width(), p.height()), fitInto.isValid() ? 40 : 320);
    expectQuadrants(p, c, 24);
  }
}

INSTANTIATE_TEST_SUITE_P(Turns, RawOrientation,
                         ::testing::ValuesIn(quadrantTurns({1, 3, 6, 8})),
                         [](const auto& info) { return std::string(info.param.name); });

// LibRaw keeps dcraw's flip codes, read from an EXIF orientation o as "50132467"[o & 7].
TEST(RawFlip, TurnsBackIntoTheExifOrientationItWasReadFrom) {
  for (int orientation = 1; orientation <= 8; ++orientation)
    EXPECT_EQ(raw_preview::orientationOfFlip("50132467"[orientation & 7] - '0'), orientation);
  EXPECT_EQ(raw_preview::orientationOfFlip(-1), 1);
}

TEST_F(RawPreview, ARawWithoutAPreviewIsRefusedNotDeveloped) {
  const LoadResult loaded = loadPicture(write(QStringLiteral("bare.dng"), minimalDng({}, {}, 1)), {40, 40});
  EXPECT_FALSE(loaded.ok());
  EXPECT_EQ(loaded.error, reason_texts::noRawPreview()) << loaded.error.toStdString();
}

// Damaged files come back as reasons (run under the sanitizers: no crash, no read outside).
TEST_F(RawPreview, RefusesDamagedFilesWithAReason) {
  const QByteArray whole = minimalDng(jpeg(noiseImage({96, 64})), {96, 64}, 1);
  QByteArray hugePreview = whole;
  // The preview's StripByteCounts entry (the first: IFD0 comes first) made 2 GB.
  const qsizetype lengthEntry = whole.indexOf(QByteArray("\x17\x01\x04\x00\x01\x00\x00\x00", 8));
  ASSERT_GT(lengthEntry, 0);
  hugePreview[lengthEntry + 11] = char(0x7f);
  QByteArray scrambledPreview = whole;
  for (qsizetype at = whole.size() - 2000; at < whole.size() - 2; at += 5) scrambledPreview[at] = char(0x00);
  const struct {
    const char* name;
    const char* file;
    QByteArray bytes;
  } cases[] = {{"OnlyTheHeader", "a.dng", whole.left(16)},
               {"CutInItsDirectories", "b.dng", whole.left(120)},
               {"CutInThePreview", "c.dng", whole.left(whole.size() - 1000)},
               {"PreviewLongerThanTheFile", "d.dng", hugePreview},
               {"ScrambledPreview", "e.dng", scrambledPreview},
               {"NotARawAtAll", "f.nef", QByteArray("not a camera file at all, only text")},
               {"Empty", "g.cr3", QByteArray()}};
  for (const auto& c : cases) {
    // Some damage still leaves a picture to show; what must never happen is a crash or a
    // refusal without a reason.
    const LoadResult loaded = loadPicture(write(QString::fromLatin1(c.file), c.bytes), {40, 40});
    EXPECT_TRUE(loaded.ok() || !loaded.error.isEmpty()) << c.name;
  }
  for (const auto& c : {cases[0], cases[1], cases[3], cases[5], cases[6]})
    EXPECT_FALSE(loadPicture(write(QString::fromLatin1(c.file), c.bytes)).ok()) << c.name;
}

// A file is what its content says before what its name says: a JPEG named .dng is a JPEG.
TEST_F(RawPreview, AJpegWithARawNameLoadsAsAJpeg) {
  const LoadResult loaded = loadPicture(write(QStringLiteral("misnamed.dng"), jpeg(gradientImage({64, 48}))));
  ASSERT_TRUE(loaded.ok()) << loaded.error.toStdString();
  EXPECT_EQ(loaded.picture.natural, QSize(64, 48));
}

}  // namespace

// A preview that declares more pixels than any picture may have is refused as too large, not as
// missing: the file has one, it is just beyond the budget.
TEST_F(RawPreview, APreviewDeclaredBeyondTheBudgetIsRefusedAsTooLarge) {
  const QByteArray huge = minimalDng(jpeg(noiseImage({96, 64})), {65535, 65535}, 1);
  const LoadResult loaded = loadPicture(write(QStringLiteral("huge.dng"), huge), {40, 40});
  EXPECT_FALSE(loaded.ok());
  EXPECT_EQ(loaded.error, decode_limits::tooLargeReason({65535, 65535}));
}
