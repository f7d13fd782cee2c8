#include "platform/ImageLoader.h"

#include "support/TestImages.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

struct CorpusFile {
  QString path, format, expected, hasAlpha;
  QSize stored;
  int orientation = 0;
};

std::vector<CorpusFile> manifest() {
  std::vector<CorpusFile> files;
  QFile file(corpusFolder() + QStringLiteral("/manifest.tsv"));
  if (!file.open(QIODevice::ReadOnly)) return files;
  QTextStream in(&file);
  in.readLine();  // header
  while (!in.atEnd()) {
    const QStringList f = in.readLine().split(QLatin1Char('\t'));
    if (f.size() < 7) continue;
    files.push_back({corpusFolder() + QLatin1Char('/') + f[0], f[1], f[6], f[4], QSize(f[2].toInt(), f[3].toInt()), f[5].toInt()});
  }
  return files;
}

// Formats whose orientation the loader applies (Qt for TIFF, ours for JPEG and WebP).
bool turnsUpright(const CorpusFile& file) {
  return file.orientation >= 5 && (file.format == "jpeg" || file.format == "tiff" || file.format == "webp");
}

QImage loadedAt(const QString& relative, QSize fitInto) {
  const LoadResult loaded = loadPicture(corpusFolder() + QLatin1Char('/') + relative, fitInto);
  EXPECT_TRUE(loaded.ok()) << relative.toStdString() << ": " << loaded.error.toStdString();
  return loaded.picture.pixels;
}

}  // namespace

// Every file once, through the reduced path cell placement uses: good files load at their
// upright size, bad ones give a reason, and none crashes or hangs.
TEST(ImageCorpus, EveryFileLoadsOrFailsAsExpected) {
  PIXQUILT_REQUIRE_CORPUS();
  const auto files = manifest();
  ASSERT_GT(files.size(), 600u);
  int loadedCount = 0;
  for (const CorpusFile& file : files) {
    SCOPED_TRACE(file.path.toStdString());
    const LoadResult result = loadPicture(file.path, QSize(320, 240));
    if (file.expected == QLatin1String("ok")) {
      ASSERT_TRUE(result.ok()) << result.error.toStdString();
      EXPECT_EQ(result.picture.natural, turnsUpright(file) ? file.stored.transposed() : file.stored);
      if (file.hasAlpha == QLatin1String("y")) {
        EXPECT_EQ(result.picture.pixels.format(), QImage::Format_ARGB32_Premultiplied);
      }
    } else if (file.expected == QLatin1String("bad")) {
      EXPECT_FALSE(result.ok());
      EXPECT_FALSE(result.error.isEmpty());
    }
    loadedCount += result.ok();
  }
  EXPECT_GT(loadedCount, 372);
}

// The files built to exhaust memory are turned away by what they declare, not by running out.
TEST(ImageCorpus, DenialOfServiceFilesAreRefusedUnread) {
  PIXQUILT_REQUIRE_CORPUS();
  const struct {
    const char* path;
    const char* reason;
  } cases[] = {
      {"jpeg/imagetestsuite/6903d4538fd33c8fd0ded32cb30d618e.jpg", "大きすぎ"},
      {"huge/fuzzdb/lottapixel.jpg", "大きすぎ"},
      {"huge/generated/png-65535x65535-rgba-oneline.png", "大きすぎ"},
      {"huge/generated/png-30000x30000-gray1-valid.png", "大きすぎ"},
      {"png/libpng/crashers/huge_tEXt_chunk.png", "tEXt"},
      {"png/libpng/crashers/huge_zTXt_chunk.png", "zTXt"},
      {"png/libpng/crashers/huge_iTXt_chunk.png", "iTXt"},
      {"png/libpng/crashers/huge_sPLT_chunk.png", "sPLT"},
      {"png/libpng/crashers/huge_pCAL_chunk.png", "pCAL"},
      {"png/libpng/crashers/huge_sCAL_chunk.png", "sCAL"},
  };
  for (const auto& c : cases) {
    const LoadResult result = loadPicture(corpusFolder() + QLatin1Char('/') + QLatin1String(c.path), QSize(320, 240));
    EXPECT_FALSE(result.ok()) << c.path;
    EXPECT_TRUE(result.error.contains(QString::fromUtf8(c.reason))) << c.path << ": " << result.error.toStdString();
  }
}

// Orientations 2 to 8 of the same photograph must all look like orientation 1 once loaded.
TEST(ImageCorpus, EveryExifOrientationComesOutUpright) {
  PIXQUILT_REQUIRE_CORPUS();
  for (const char* photo : {"Landscape", "Portrait"}) {
    const QImage upright = loadedAt(QStringLiteral("exif/orientation-examples/%1_1.jpg").arg(QLatin1String(photo)), {120, 120});
    for (int n = 2; n <= 8; ++n) {
      const QImage turned = loadedAt(QStringLiteral("exif/orientation-examples/%1_%2.jpg").arg(QLatin1String(photo)).arg(n), {120, 120});
      EXPECT_LT(meanChannelDifference(turned, upright), 8.0) << photo << " " << n;
    }
  }
  // The hopper files carry orientations 2 to 8 on one picture, as JPEG and as WebP.
  const QImage hopper = loadedAt(QStringLiteral("jpeg/pillow/hopper.jpg"), {});
  for (int n = 2; n <= 8; ++n) {
    for (const char* suffix : {"jpg", "webp"}) {
      const QImage turned = loadedAt(QStringLiteral("exif/pillow/hopper_orientation_%1.%2").arg(n).arg(QLatin1String(suffix)), {});
      EXPECT_LT(meanChannelDifference(turned, hopper), 12.0) << suffix << " " << n;
    }
  }
}

// Damaged files that Qt's decoders leave partly unwritten (the cut and bad RLE bitmaps, a 16-bit
// PNG, mutated GIFs among them) must still give the same pixels every time, never what the memory
// held before. The memory is dirtied between the two loads so that reused blocks differ.
TEST(ImageCorpus, DamagedFilesLoadTheSameEveryTime) {
  PIXQUILT_REQUIRE_CORPUS();
  int compared = 0;
  for (const CorpusFile& file : manifest()) {
    if (file.expected != QLatin1String("either") && !file.path.endsWith(QLatin1String("tbbn2c16.png"))) continue;
    SCOPED_TRACE(file.path.toStdString());
    const LoadResult first = loadPicture(file.path);
    if (!first.ok()) continue;
    for (int i = 0; i < 4; ++i) {
      QImage dirt(first.picture.pixels.size(), QImage::Format_ARGB32);
      dirt.fill(qRgba(0x5A, 0xA5, 0x3C, 0xC3 - 32 * i));
    }
    const LoadResult second = loadPicture(file.path);
    ASSERT_TRUE(second.ok());
    EXPECT_TRUE(first.picture.pixels == second.picture.pixels);
    ++compared;
  }
  EXPECT_GT(compared, 100);
}
