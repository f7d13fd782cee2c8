/*
 * Checks the BMP and JPEG page writers end to end through real files in temporary folders: the BMP
 * header and row padding byte by byte, the JPEG frame's baseline marker and 4:2:0 sampling, and
 * how quality affects size. Parameterised suites run the same failure, symlink and file-size-limit
 * cases through both formats via writeAs. Each of those checks the WriteResult reason together
 * with the folder listing, so a failed or replaced write must leave no stray or partial file. The
 * full-disk tests go below the writers to FileSink and reason_texts::system, which turns an error
 * number into the reason text the writers report.
 */
#include "platform/FileReplacement.h"
#include "platform/ReasonTexts.h"
#include "platform/ImageWriter.h"
#include "support/TestImages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <sys/resource.h>

namespace {

enum class Format { Bmp, Jpeg };
// Lets gtest print a Format parameter by name in failure messages instead of its raw bytes.
void PrintTo(Format format, std::ostream* out) { *out << (format == Format::Bmp ? "BMP" : "JPEG"); }

// Sends one image to either writer, so the parameterised suites cover both formats with the same
// steps; JPEG always goes at quality 90.
WriteResult writeAs(Format format, const QImage& image, const QString& path) {
  return format == Format::Bmp ? writeBmp(image, path) : writeJpeg(image, path, 90);
}

// Reads a whole file; a path that cannot be opened, such as a missing file, gives an empty array,
// and the tests compare that against the expected text.
QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeText(const QString& path, const QByteArray& text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

// Lists every entry, hidden ones included, sorted by name, so a leftover dot-named temporary file
// would show up and before/after listings compare in a stable order.
QStringList entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// ---- BMP ----

struct BmpCase {
  const char* name;
  QSize size;
  qsizetype fileBytes;  // 54 header bytes and rows padded to whole 4-byte words, counted by hand
};

class BmpWriter : public ::testing::TestWithParam<BmpCase> {};

// Rows must come back in order, their padding zero.
TEST_P(BmpWriter, ReadsBackExactlyAsA24BitBottomUpBitmap) {
  QTemporaryDir temp;
  const QString path = temp.filePath(QStringLiteral("page.bmp"));
  const QImage image = noiseImage(GetParam().size);
  ASSERT_TRUE(writeBmp(image, path).ok());

  const QByteArray bytes = contents(path);
  // Checking the size first keeps the fixed-offset header reads below inside the buffer, which
  // needs at least 54 bytes.
  ASSERT_EQ(bytes.size(), GetParam().fileBytes);
  const auto* header = reinterpret_cast<const uchar*>(bytes.constData());
  EXPECT_EQ(bytes.left(2), QByteArray("BM"));
  // Offsets follow the 14-byte file header and then the 40-byte info header: 2 holds the file
  // size, 10 the pixel data offset, 18 and 22 the width and height, 28 the bits per pixel and 30
  // the compression.
  EXPECT_EQ(qFromLittleEndian<quint32>(header + 2), quint32(bytes.size()));
  EXPECT_EQ(qFromLittleEndian<quint32>(header + 10), 54u);
  EXPECT_EQ(qFromLittleEndian<quint32>(header + 14), 40u);
  EXPECT_EQ(qFromLittleEndian<qint32>(header + 18), image.width());
  EXPECT_EQ(qFromLittleEndian<qint32>(header + 22), image.height()) << "positive height: bottom-up";
  EXPECT_EQ(qFromLittleEndian<quint16>(header + 28), 24);
  EXPECT_EQ(qFromLittleEndian<quint32>(header + 30), 0u) << "BI_RGB";

  // Every row has the same padded length, so it falls out of the file size: for 641 x 480, (54 +
  // 480 * 1924 - 54) / 480 = 1924, of which 641 * 3 = 1923 bytes are pixels and one is padding.
  const qsizetype rowBytes = (GetParam().fileBytes - 54) / image.height();
  for (int row = 0; row < image.height(); ++row) {
    // The padding follows each row's width * 3 pixel bytes; for a width of 4 its length is 0, and
    // the comparison is between two empty arrays.
    const QByteArray padding = bytes.mid(54 + row * rowBytes + image.width() * 3, rowBytes - image.width() * 3);
    EXPECT_EQ(padding, QByteArray(padding.size(), '\0')) << "row " << row;
  }

  const QImage back(path);
  ASSERT_EQ(back.size(), image.size());
  // Converting to RGB32 compares only the pixels, whatever format the decoder picks for a 24-bit
  // file.
  EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), image);
}

// Widths 1 to 5 cover every row padding (0 to 3 bytes); 641 x 480 is several writes, the last
// one partly filled.
INSTANTIATE_TEST_SUITE_P(RowPaddings, BmpWriter,
                         ::testing::Values(BmpCase{"OnePixelPaddedByOneByte", {1, 1}, 54 + 4},
                                           BmpCase{"TwoWidePaddedByTwoBytes", {2, 3}, 54 + 3 * 8},
                                           BmpCase{"ThreeWidePaddedByThreeBytes", {3, 2}, 54 + 2 * 12},
                                           BmpCase{"FourWideUnpadded", {4, 1}, 54 + 12},
                                           BmpCase{"FiveWidePaddedByOneByte", {5, 4}, 54 + 4 * 16},
                                           BmpCase{"PageSizedPaddedByOneByte", {641, 480}, 54 + 480 * 1924}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- JPEG ----

struct JpegFrame {
  int marker = 0;  // the SOFn marker's second byte
  QList<int> sampling;  // per component, horizontal factor * 16 + vertical factor
};

// The frame header of a JPEG file, found by walking its marker segments up to the scan.
JpegFrame jpegFrame(const QByteArray& bytes) {
  const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
  JpegFrame frame;
  // After the two start bytes, each segment starts with 0xFF, a marker byte and a big-endian
  // length that counts its own two bytes but not the marker, so the next segment lies 2 + length
  // further on. The walk stops at a byte that is not 0xFF, or when too few bytes remain to hold a
  // length.
  for (qsizetype at = 2; at + 4 <= bytes.size() && data[at] == 0xff;) {
    const int marker = data[at + 1];
    const int length = qFromBigEndian<quint16>(data + at + 2);
    // C0 to CF are start-of-frame markers except C4, C8 and CC, which are other kinds of segment.
    // A match reads the component count at offset 9, then each component's sampling byte, which is
    // the second of its three bytes starting at offset 10.
    if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
      frame.marker = marker;
      for (int c = 0; c < data[at + 9]; ++c) frame.sampling.append(data[at + 11 + 3 * c]);
    }
    // The scan header ends the walk because entropy-coded data follows it, with no lengths to step
    // over.
    if (marker == 0xda) break;
    at += 2 + length;
  }
  return frame;
}

TEST(JpegWriter, WritesABaselineFileWithChromaHalvedBothWays) {
  QTemporaryDir temp;
  const QString path = temp.filePath(QStringLiteral("page.jpg"));
  ASSERT_TRUE(writeJpeg(gradientImage(QSize(64, 48)), path, 90).ok());
  const QByteArray bytes = contents(path);
  ASSERT_TRUE(bytes.startsWith("\xff\xd8"));
  const JpegFrame frame = jpegFrame(bytes);
  EXPECT_EQ(frame.marker, 0xc0) << "SOF0, baseline";
  // 0x22 for the first component and 0x11 for the other two means chroma sampled at half the rate
  // in each direction.
  EXPECT_EQ(frame.sampling, (QList<int>{0x22, 0x11, 0x11})) << "4:2:0";
}

TEST(JpegWriter, KeepsThePicturesPixelsAtItsSize) {
  QTemporaryDir temp;
  const QString path = temp.filePath(QStringLiteral("page.jpg"));
  // An odd width and height make the right and bottom blocks partial, and the decoded file must
  // still come back at exactly 641 x 479.
  const QImage image = gradientImage(QSize(641, 479));
  ASSERT_TRUE(writeJpeg(image, path, 90).ok());
  const QImage back(path);
  ASSERT_EQ(back.size(), image.size());
  // Lossy coding of a smooth gradient at quality 90 may shift channel values, but on average by
  // less than 2.
  EXPECT_LT(meanChannelDifference(back, image), 2.0);
}

TEST(JpegWriter, QualityDecidesHowMuchDetailIsKept) {
  QTemporaryDir temp;
  // Noise resists compression, so file size follows the quality setting closely.
  const QImage image = noiseImage(QSize(256, 256));
  QHash<int, qint64> sizes;
  for (int quality : {0, 10, 95, 100}) {
    const QString path = temp.filePath(QStringLiteral("q%1.jpg").arg(quality));
    ASSERT_TRUE(writeJpeg(image, path, quality).ok()) << quality;
    // Each quality, 0 and 100 included, must still give a readable file of the picture's size.
    EXPECT_EQ(QImageReader(path).size(), image.size()) << quality;
    sizes[quality] = QFileInfo(path).size();
  }
  EXPECT_LT(sizes[0], sizes[10]);
  // Quality 10 must give less than a third of the bytes that quality 95 gives, not merely fewer.
  EXPECT_LT(sizes[10] * 3, sizes[95]);
  EXPECT_LT(sizes[95], sizes[100]);
}

// libjpeg's own refusal travels back as the reason instead of ending the program.
TEST(JpegWriter, ReportsWhatTheEncoderRefuses) {
  QTemporaryDir temp;
  const QString path = temp.filePath(QStringLiteral("wide.jpg"));
  // An existing file at the path lets the test confirm that the refused write leaves it as it was.
  writeText(path, "the page saved before");
  // A width of 65501 is one past the largest dimension libjpeg accepts, 65500, so the encoder
  // itself refuses it and that number appears in the reason.
  const WriteResult result = writeJpeg(gradientImage(QSize(65501, 1)), path, 90);
  EXPECT_FALSE(result.ok());
  EXPECT_TRUE(result.error.contains(QStringLiteral("65500"))) << result.error.toStdString();
  EXPECT_EQ(contents(path), QByteArray("the page saved before"));
}

// ---- Failures, both formats ----

enum class Place { MissingFolder, ParentIsAFile, NameIsAFolder, EmptyImage };

struct FailureCase {
  const char* name;
  Format format;
  Place place;
  int error;  // the system's error number behind the reason; 0 for the writer's own reason
};
// Names each case by its own name in gtest output.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class FailingWrite : public ::testing::TestWithParam<FailureCase> {};

// Nothing the writer leaves behind: no partial page, no temporary file, and a folder of that name
// keeps what it holds.
TEST_P(FailingWrite, ReportsAReasonAndLeavesTheFolderAsItWas) {
  QTemporaryDir temp;
  // The folder starts with a file and a folder holding one entry, and the failing paths run into
  // them: afile/page needs afile to be a folder, and page is a folder where the writer wants a
  // file.
  writeText(temp.filePath(QStringLiteral("afile")), "text");
  ASSERT_TRUE(QDir(temp.path()).mkpath(QStringLiteral("page/inner")));
  const QStringList before = entries(temp.path());

  QString path;
  QImage image = noiseImage(QSize(33, 17));
  switch (GetParam().place) {
    case Place::MissingFolder: path = temp.filePath(QStringLiteral("missing/page")); break;
    case Place::ParentIsAFile: path = temp.filePath(QStringLiteral("afile/page")); break;
    case Place::NameIsAFolder: path = temp.filePath(QStringLiteral("page")); break;
    case Place::EmptyImage: path = temp.filePath(QStringLiteral("empty")); image = QImage(); break;
  }
  const WriteResult result = writeAs(GetParam().format, image, path);
  EXPECT_FALSE(result.ok());
  // System failures must come back as reason_texts::system's text for the exact error number; the
  // empty image gets a fixed reason of the writer's own.
  EXPECT_EQ(result.error, GetParam().error ? reason_texts::system(GetParam().error)
                                           : QStringLiteral("保存する画像の大きさが 0 です｡"));
  EXPECT_EQ(entries(temp.path()), before);
  // Besides the top listing, the inner folder and the file's text are checked too, since a write
  // over page or under afile could change them without changing the top names.
  EXPECT_EQ(entries(temp.filePath(QStringLiteral("page"))), QStringList{QStringLiteral("inner")});
  EXPECT_EQ(contents(temp.filePath(QStringLiteral("afile"))), QByteArray("text"));
}

INSTANTIATE_TEST_SUITE_P(
    Places, FailingWrite,
    ::testing::Values(
        FailureCase{"BmpInAMissingFolder", Format::Bmp, Place::MissingFolder, ENOENT},
        FailureCase{"JpegInAMissingFolder", Format::Jpeg, Place::MissingFolder, ENOENT},
        FailureCase{"BmpUnderAFile", Format::Bmp, Place::ParentIsAFile, ENOTDIR},
        FailureCase{"JpegUnderAFile", Format::Jpeg, Place::ParentIsAFile, ENOTDIR},
        FailureCase{"BmpOverAFolder", Format::Bmp, Place::NameIsAFolder, EISDIR},
        FailureCase{"JpegOverAFolder", Format::Jpeg, Place::NameIsAFolder, EISDIR},
        FailureCase{"EmptyBmp", Format::Bmp, Place::EmptyImage, 0},
        FailureCase{"EmptyJpeg", Format::Jpeg, Place::EmptyImage, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- What stands at the path ----

enum class LinkTarget { ExistingFile, Missing };

struct LinkCase {
  const char* name;
  Format format;
  LinkTarget target;
};
void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }

class LinkAtThePath : public ::testing::TestWithParam<LinkCase> {};

// The page replaces the link itself: the file the link points to is neither written nor created.
TEST_P(LinkAtThePath, IsReplacedNeverWrittenThrough) {
  QTemporaryDir temp;
  ASSERT_TRUE(QDir(temp.path()).mkpath(QStringLiteral("elsewhere")));
  const QString target = temp.filePath(QStringLiteral("elsewhere/important.txt"));
  if (GetParam().target == LinkTarget::ExistingFile) writeText(target, "keep");
  const QString path = temp.filePath(QStringLiteral("page"));
  // page becomes a symbolic link to elsewhere/important.txt, which either holds text or does not
  // exist, so writing through the link would either overwrite the target or create it.
  ASSERT_TRUE(QFile::link(target, path));

  const QImage image = noiseImage(QSize(20, 10));
  ASSERT_TRUE(writeAs(GetParam().format, image, path).ok());

  // The link must be gone, and a real image file of the written size must stand in its place.
  EXPECT_FALSE(QFileInfo(path).isSymLink());
  EXPECT_EQ(QImage(path).size(), image.size());
  if (GetParam().target == LinkTarget::ExistingFile)
    EXPECT_EQ(contents(target), QByteArray("keep"));
  else
    EXPECT_FALSE(QFileInfo::exists(target));
  // Only these two names may remain, so no temporary file from the replacement is left behind.
  EXPECT_EQ(entries(temp.path()), QStringList({QStringLiteral("elsewhere"), QStringLiteral("page")}));
}

INSTANTIATE_TEST_SUITE_P(Links, LinkAtThePath,
                         ::testing::Values(LinkCase{"BmpOverALinkToAFile", Format::Bmp, LinkTarget::ExistingFile},
                                           LinkCase{"JpegOverALinkToAFile", Format::Jpeg, LinkTarget::ExistingFile},
                                           LinkCase{"BmpOverALinkToNothing", Format::Bmp, LinkTarget::Missing},
                                           LinkCase{"JpegOverALinkToNothing", Format::Jpeg, LinkTarget::Missing}),
                         [](const auto& info) { return std::string(info.param.name); });

// A replaced page keeps the permissions its owner gave the file.
TEST(ReplacedFile, KeepsItsPermissions) {
  QTemporaryDir temp;
  const QString path = temp.filePath(QStringLiteral("page.jpg"));
  writeText(path, "the page saved before");
  // Owner read and write plus group read, so the group bit is one the replacement must carry over
  // from the old file.
  const QFile::Permissions chosen = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
  ASSERT_TRUE(QFile::setPermissions(path, chosen));
  ASSERT_TRUE(writeJpeg(gradientImage(QSize(8, 8)), path, 90).ok());
  // Qt's User flags describe the running user's own access and mirror the owner bits here, so they
  // are masked off before comparing with the owner and group flags chosen.
  EXPECT_EQ(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), chosen);
}

// ---- A full disk ----

// /dev/full refuses every byte with ENOSPC, as a full disk does.
TEST(FullDisk, IsReportedAsAFullDiskNotAsAnUnknownError) {
  const int descriptor = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  // /dev/full does not exist on every system, hence the skip rather than a failure.
  if (descriptor < 0) GTEST_SKIP() << "/dev/full is not available here";
  FileSink sink(descriptor);
  EXPECT_FALSE(sink.write(QByteArrayView("a page's bytes")));
  ::close(descriptor);
  // The sink keeps the failure: error() gives the ENOSPC reason, and a later write is refused as
  // well.
  EXPECT_EQ(sink.error(), reason_texts::system(ENOSPC));
  EXPECT_FALSE(sink.write(QByteArrayView("more")));
}

TEST(FullDisk, AndAnExhaustedQuotaAreNamedPlainly) {
  for (const int error : {ENOSPC, EDQUOT}) {
    const QString reason = reason_texts::system(error);
    // A full disk and an exhausted quota must each get wording that contains the expected word,
    // not a text with Unknown in it, and the two texts must differ.
    EXPECT_TRUE(reason.contains(QStringLiteral("ﾃﾞｨｽｸ"))) << reason.toStdString();
    EXPECT_FALSE(reason.contains(QStringLiteral("Unknown"), Qt::CaseInsensitive)) << reason.toStdString();
  }
  EXPECT_NE(reason_texts::system(ENOSPC), reason_texts::system(EDQUOT));
  // An error number without wording of its own falls back to the C library's strerror text,
  // decoded as local 8-bit.
  EXPECT_EQ(reason_texts::system(EBUSY), QString::fromLocal8Bit(std::strerror(EBUSY)));  // one without words of its own
}

// A file size limit makes the disk refuse bytes part-way through the write, as a full disk does.
// Writes beyond it fail with EFBIG instead of raising SIGXFSZ while the signal is ignored.
class FileSizeLimit {
 public:
  // Lowers only the soft limit, keeping the saved hard limit, and ignores SIGXFSZ while keeping
  // the previous handler so it can be given back.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  }
  // Puts back the saved limit and then the handler, so both end with the scope that holds the
  // object.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  // Copying is deleted so the saved state is restored exactly once.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = SIG_DFL;
};

class InterruptedWrite : public ::testing::TestWithParam<Format> {};

TEST_P(InterruptedWrite, LeavesTheExistingFileUntouched) {
  QTemporaryDir temp;
  const QString path = temp.filePath(QStringLiteral("page"));
  writeText(path, "the page saved before");
  const QStringList before = entries(temp.path());

  WriteResult result;
  {
    // 8192 bytes is far below what the BMP needs, 54 + 300 * 900 = 270054 bytes, so the write is
    // cut off part-way. The block closes before the checks, so the file is read back without the
    // limit.
    FileSizeLimit limit(8192);
    result = writeAs(GetParam(), noiseImage(QSize(300, 300)), path);
  }
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.error, reason_texts::system(EFBIG));
  // The old contents and the listing must both survive, so the writer must neither have truncated
  // the file nor left its cut-off temporary behind.
  EXPECT_EQ(contents(path), QByteArray("the page saved before"));
  EXPECT_EQ(entries(temp.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Formats, InterruptedWrite, ::testing::Values(Format::Bmp, Format::Jpeg),
                         [](const auto& info) { return std::string(info.param == Format::Bmp ? "Bmp" : "Jpeg"); });

}  // namespace
