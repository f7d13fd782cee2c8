/*
 * Checks the caption tokens that show a picture's metadata, and that the metadata reader holds up
 * on damaged files and files that are no pictures. captionOf decodes a file and expands one
 * template through fileTemplateValues, whose template list decides whether metadata is read at
 * all. MetadataToken crosses every tagged format with every token row, and MetadataWording tags a
 * file in the first format with just the tags one wording needs. DamagedMetadata breaks chosen
 * places of a tagged JPEG's EXIF or XMP and requires bounded values and a date all the same.
 */
#include "engine/compose/CaptionTemplate.h"

#include "platform/ImageLoader.h"
#include "platform/PhotoMetadata.h"
#include "support/ExifPhotos.h"
#include "support/QtPrinters.h"
#include "support/TaggedPhotos.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>

// The tokens that show what a picture's metadata says, read from files exiftool tagged.

namespace {

// The caption one template gives for the file, as a page draws it.
QString captionOf(const QString& path, const QString& text) {
  // The decoded Picture is passed on because fileTemplateValues takes it alongside the path; only
  // this caption's text is given as the template list, so only its tokens are asked for.
  const LoadResult loaded = loadPicture(path);
  EXPECT_TRUE(loaded.ok()) << loaded.error.toStdString();
  return expandTemplate(text, fileTemplateValues(path, loaded.picture, 1, 1, {}, {text}));
}

struct TokenRow {
  const char* name;
  const char* text;
  const char* expected;
  // Rows marked iptc are skipped for formats whose keepsIptc is false.
  bool iptc = false;  // read from the IPTC block, which some formats do not have
};

// The expected texts assume the file carries fullTags(). The raw-key rows show keys unworded
// ("F2.8") next to the worded {aperture} ("f/2.8"), and the last row shows tokens expanding in
// place among literal text.
const TokenRow kTokens[] = {
    {"Camera", "{camera}", "Canon EOS 5D"},
    {"Lens", "{lens}", "EF35mm f/2"},
    {"Exposure", "{exposure}", "1/250 s"},
    {"Aperture", "{aperture}", "f/2.8"},
    {"Iso", "{iso}", "ISO 400"},
    {"Focal", "{focal}", "35 mm"},
    {"Title", "{title}", "海の日"},
    {"Description", "{description}", "浜辺で"},
    {"Rating", "{rating}", "★★★☆☆"},
    {"Keywords", "{keywords}", "sea, 夏"},
    {"Gps", "{gps}", "35.6586, 139.7454"},
    {"DateTaken", "{date}", "2021-05-01 10:20"},
    {"ExifKey", "{exif:Exif.Photo.FNumber}", "F2.8"},
    {"XmpKey", "{xmp:Xmp.xmp.Rating}", "3"},
    {"IptcKey", "{iptc:Iptc.Application2.ObjectName}", "Beach", true},
    {"SeveralInOneCaption", "{camera} · {exposure} {aperture} {iso}", "Canon EOS 5D · 1/250 s f/2.8 ISO 400"},
};

// Every row reads its format's fully tagged file, made once per build.
class MetadataToken : public ::testing::TestWithParam<std::tuple<TaggedFormat, TokenRow>> {};

}  // namespace

TEST_P(MetadataToken, ShowsWhatTheFileIsTaggedWith) {
  const auto& [format, token] = GetParam();
  // The skip comes before the tagged file is requested, so formats without IPTC never build or
  // read one for these rows.
  if (token.iptc && !format.keepsIptc) GTEST_SKIP() << format.name << " files keep no IPTC block";
  QString missing;
  const QString path = taggedPicture(format, fullTags(), &missing);
  // An empty path means the tagged file could not be made, with the reason in missing; the row is
  // skipped rather than failed.
  if (path.isEmpty()) GTEST_SKIP() << "no tagged " << format.name << " file: " << missing.toStdString();
  EXPECT_EQ(captionOf(path, QString::fromUtf8(token.text)), QString::fromUtf8(token.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Formats, MetadataToken, ::testing::Combine(::testing::ValuesIn(taggedFormats()), ::testing::ValuesIn(kTokens)),
    [](const ::testing::TestParamInfo<std::tuple<TaggedFormat, TokenRow>>& info) {
      // gtest names take only letters, digits and underscores, so each row name is kept to letters
      // and joined to the format name with an underscore.
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

namespace {

// How one value is worded, each row a JPEG tagged with just what it needs.
struct WordingRow {
  const char* name;
  QStringList tags;
  const char* text;
  const char* expected;
};

class MetadataWording : public ::testing::TestWithParam<WordingRow> {};

}  // namespace

TEST_P(MetadataWording, IsWordedAsACameraShowsIt) {
  QString why;
  // This asserts instead of skipping, so the first tagged format is required for every wording
  // row.
  const QString path = taggedPicture(taggedFormats().first(), GetParam().tags, &why);
  ASSERT_FALSE(path.isEmpty()) << why.toStdString();
  EXPECT_EQ(captionOf(path, QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().expected));
}

// Camera: a model that begins with the make, or with its first word, is shown alone, and otherwise
// the make is put before it (FUJIFILM X-T4). ApertureValue is an APEX value, with an f-number of
// 2^(Av/2), so 4 gives f/4. A rating of -1 shows nothing, while 0 shows five empty stars. South
// and west references negate the coordinates. An exif: token naming an Xmp key, or a key Exiv2
// does not know, expands to empty text.
INSTANTIATE_TEST_SUITE_P(
    Values, MetadataWording,
    ::testing::Values(
        WordingRow{"ModelNamingTheMaker", {"-Make=Canon", "-Model=Canon EOS 5D"}, "{camera}", "Canon EOS 5D"},
        WordingRow{"ModelNamingTheMakersFirstWord", {"-Make=NIKON CORPORATION", "-Model=NIKON D850"}, "{camera}", "NIKON D850"},
        WordingRow{"ModelBehindTheMaker", {"-Make=FUJIFILM", "-Model=X-T4"}, "{camera}", "FUJIFILM X-T4"},
        WordingRow{"MakerAlone", {"-Make=Apple"}, "{camera}", "Apple"},
        WordingRow{"LongExposureInSeconds", {"-ExposureTime=2"}, "{exposure}", "2 s"},
        WordingRow{"HalfASecond", {"-ExposureTime=0.5"}, "{exposure}", "0.5 s"},
        WordingRow{"ShortExposureAsAFraction", {"-ExposureTime=1/8000"}, "{exposure}", "1/8000 s"},
        WordingRow{"WholeAperture", {"-FNumber=11"}, "{aperture}", "f/11"},
        WordingRow{"ApertureFromItsApexValue", {"-ApertureValue=4"}, "{aperture}", "f/4"},
        WordingRow{"FractionalFocalLength", {"-FocalLength=4.2"}, "{focal}", "4.2 mm"},
        WordingRow{"NoStars", {"-XMP-xmp:Rating=0"}, "{rating}", "☆☆☆☆☆"},
        WordingRow{"AllStars", {"-XMP-xmp:Rating=5"}, "{rating}", "★★★★★"},
        WordingRow{"RejectedShowsNoRating", {"-XMP-xmp:Rating=-1"}, "{rating}", ""},
        WordingRow{"RatingFromExif", {"-EXIF:Rating=2"}, "{rating}", "★★☆☆☆"},
        WordingRow{"SouthAndWest",
                   {"-GPSLatitude=33.8568", "-GPSLatitudeRef=S", "-GPSLongitude=70.6693", "-GPSLongitudeRef=W"},
                   "{gps}", "-33.8568, -70.6693"},
        WordingRow{"TitleFromIptcWithoutXmp", {"-IPTC:ObjectName=Harbour"}, "{title}", "Harbour"},
        WordingRow{"TitleFromTheImageDescription", {"-EXIF:ImageDescription=Old pier"}, "{title}", "Old pier"},
        WordingRow{"DescriptionFromIptc", {"-IPTC:Caption-Abstract=Boats at dawn"}, "{description}", "Boats at dawn"},
        WordingRow{"KeywordsFromIptc", {"-IPTC:Keywords=harbour", "-IPTC:Keywords=boats"}, "{keywords}", "harbour, boats"},
        WordingRow{"KeyOfTheOtherFamilyIsEmpty", {"-Make=Canon"}, "[{exif:Xmp.dc.title}]", "[]"},
        WordingRow{"KeyExiv2DoesNotKnowIsEmpty", {"-Make=Canon"}, "[{exif:Exif.Nowhere.Nothing}]", "[]"}),
    [](const ::testing::TestParamInfo<WordingRow>& info) { return std::string(info.param.name); });

// A file without metadata, or with none of what a token asks: the token is empty text.
TEST(MetadataTokens, MissingValuesAreEmptyText) {
  QTemporaryDir folder;
  for (const TaggedFormat& format : taggedFormats()) {
    QString why;
    const QByteArray bytes = untaggedPicture(format, &why);
    if (bytes.isEmpty()) continue;  // the tagged table names the missing writer
    if (QByteArray(format.suffix) == "dng") continue;  // a camera's RAW file always names its camera
    // Each format is written under the same base name with its own suffix into one folder.
    const QString path = folder.filePath(QStringLiteral("plain.") + QString::fromLatin1(format.suffix));
    ASSERT_TRUE(writeBytes(path, bytes));
    // The brackets make any stray output visible; {date} is left out because a date falls back to
    // the file's time, as the damaged-metadata test expects.
    EXPECT_EQ(captionOf(path, QStringLiteral("[{camera}{lens}{exposure}{aperture}{iso}{focal}{title}{description}"
                                             "{rating}{keywords}{gps}{exif:Exif.Photo.FNumber}{xmp:Xmp.dc.title}"
                                             "{iptc:Iptc.Application2.ObjectName}]")),
              QStringLiteral("[]"))
        << format.name;
  }
}

// A page whose templates show nothing of the metadata never reads it; a JPEG's date comes with
// its decoded picture.
TEST(MetadataTokens, AreReadOnlyWhenATemplateShowsThem) {
  QString why;
  const QString path = taggedPicture(taggedFormats().first(),
                                     {QStringLiteral("-Make=Canon"), QStringLiteral("-Model=EOS R5"),
                                      QStringLiteral("-DateTimeOriginal=2020:01:02 03:04:05")},
                                     &why);
  ASSERT_FALSE(path.isEmpty()) << why.toStdString();
  const Picture picture = loadPicture(path).picture;
  const QStringList plain{QStringLiteral("{name} {date}"), QStringLiteral("{page}")};
  // Here the file does carry Make and Model, but no template asks for {camera}, so camera stays
  // empty; {date} alone does not set off the read.
  EXPECT_EQ(fileTemplateValues(path, picture, 1, 1, {}, plain).metadata.camera, QString());
  // Make Canon with Model EOS R5: the model does not begin with the make, so the make is put
  // before it.
  EXPECT_EQ(fileTemplateValues(path, picture, 1, 1, {}, {QStringLiteral("{name}"), QStringLiteral("{camera}")}).metadata.camera,
            QStringLiteral("Canon EOS R5"));
}

namespace {

// A tagged JPEG with part of its metadata broken as a damaged card or a careless editor leaves it.
struct DamageRow {
  const char* name;
  // Captureless lambdas convert to this plain function pointer; it takes the file by value and
  // returns the damaged copy.
  QByteArray (*damage)(QByteArray file);
};

// Where the TIFF structure of the EXIF segment begins.
qsizetype tiffStart(const QByteArray& file) { return file.indexOf(QByteArray("Exif\0\0", 6)) + 6; }

QByteArray overwritten(QByteArray file, qsizetype at, const QByteArray& bytes) {
  // Out-of-range writes leave the file unchanged, which the ASSERT_NE in the damage test then
  // reports.
  if (at >= 0 && at + bytes.size() <= file.size()) file.replace(at, bytes.size(), bytes);
  return file;
}

// The TIFF header holds a 2-byte byte-order mark, the 2-byte magic number 42 and, at +4, the
// 4-byte offset of the first directory; +8 is that directory's entry count. Before the TIFF start
// sit the APP1 marker and its 2-byte segment length, then the 6 bytes of "Exif\0\0", so tiffStart
// - 8 is the length field.
const DamageRow kDamages[] = {
    {"DirectoryCountPastTheBlock",
     [](QByteArray f) {
       const qsizetype tiff = tiffStart(f);
       return overwritten(f, tiff + 8, QByteArray("\xFF\xFF", 2));  // exiftool's IFD0 follows the header
     }},
    {"FirstDirectoryFarPastTheEnd",
     [](QByteArray f) { return overwritten(f, tiffStart(f) + 4, QByteArray("\x7F\xFF\xFF\xF0", 4)); }},
    {"NotATiffHeader", [](QByteArray f) { return overwritten(f, tiffStart(f), QByteArray("XX\x00\x2A", 4)); }},
    {"XmpPacketCutInTheMiddle",
     [](QByteArray f) {
       // Without an XMP packet, indexOf gives -1 and the file stays unchanged, which fails the
       // later ASSERT_NE.
       const qsizetype at = f.indexOf("<rdf:RDF");
       return overwritten(f, at, QByteArray(64, '<'));
     }},
    {"SegmentLengthPastTheEnd",
     [](QByteArray f) { return overwritten(f, tiffStart(f) - 8, QByteArray("\xFF\xFF", 2)); }},
    {"TruncatedInsideTheMetadata", [](QByteArray f) { return f.left(tiffStart(f) + 40); }},
    {"EveryOtherByteOfTheBlockFlipped",
     [](QByteArray f) {
       const qsizetype tiff = tiffStart(f);
       // The min keeps the index inside short files, and ~ flips all eight bits of each byte it
       // reaches.
       for (qsizetype i = tiff; i < std::min(f.size(), tiff + 2000); i += 2) f[i] = char(~f[i]);
       return f;
     }},
};

class DamagedMetadata : public ::testing::TestWithParam<DamageRow> {};

}  // namespace

TEST_P(DamagedMetadata, GivesWhatCanBeReadAndNeverCrashes) {
  QString why;
  QFile file(taggedPicture(taggedFormats().first(), fullTags(), &why));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << why.toStdString();
  const QByteArray tagged = file.readAll();
  // With no EXIF segment, tiffStart gives -1 + 6 = 5, so anything above 6 means the segment was
  // found after the file's first byte.
  ASSERT_GT(tiffStart(tagged), 6) << "exiftool wrote no EXIF segment";
  const QByteArray damaged = GetParam().damage(tagged);
  // A damage that changed nothing would let the test pass without testing anything.
  ASSERT_NE(damaged, tagged);
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("damaged.jpg"));
  ASSERT_TRUE(writeBytes(path, damaged));
  // Two keyed values are requested as well, so lookups by key also run over the broken block.
  const PhotoMetadata metadata = readPhotoMetadata(path, {QStringLiteral("Exif.Photo.FNumber"), QStringLiteral("Xmp.dc.title")});
  // A count or length read from damaged bytes must not swell a value; 1000 characters is the
  // bound.
  for (const QString& value : {metadata.camera, metadata.lens, metadata.title, metadata.keywords, metadata.gps})
    EXPECT_LE(value.size(), 1000);
  // An empty Picture means no date can come with a decoded picture, so a date here has to come
  // from the metadata or the fallback.
  const TemplateValues values = fileTemplateValues(path, Picture{}, 1, 1, {}, {QStringLiteral("{camera} {date}")});
  EXPECT_FALSE(values.date.isEmpty()) << "the date falls back to the file's time";
}

INSTANTIATE_TEST_SUITE_P(Blocks, DamagedMetadata, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<DamageRow>& info) { return std::string(info.param.name); });

// What is no picture at all, or no file: no metadata, and no crash.
TEST(MetadataTokens, FilesThatAreNoPicturesHaveNone) {
  QTemporaryDir folder;
  const struct {
    const char* name;
    QByteArray bytes;
  } files[] = {{"empty.jpg", {}},
               {"text.png", QByteArrayLiteral("not a picture at all")},
               {"heic-header-only.heic", QByteArray("\0\0\0\x18" "ftypheic\0\0\0\0mif1heic", 24)},
               {"tiff-header-only.tif", QByteArray("II*\0\x08\0\0\0", 8)}};
  for (const auto& file : files) {
    const QString path = folder.filePath(QString::fromLatin1(file.name));
    ASSERT_TRUE(writeBytes(path, file.bytes));
    EXPECT_EQ(readPhotoMetadata(path, {QStringLiteral("Exif.Image.Make")}).keyed.value(QStringLiteral("Exif.Image.Make")), QString())
        << file.name;
  }
  // A path with no file behind it, read with the default keys, must give an empty camera too.
  EXPECT_EQ(readPhotoMetadata(folder.filePath(QStringLiteral("gone.jpg"))).camera, QString());
}
