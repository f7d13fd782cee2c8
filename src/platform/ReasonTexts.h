#pragma once

#include <QString>

#include <sys/types.h>

// Why a file could not be read or written, in the language installed. The reasons the system and
// the libraries give in English are put into the program's own words where it has them.
namespace reason_texts {

// errno as a reason.
QString system(int errorNumber);
// A name that is not a regular file, by its kind.
QString notAPictureFile(mode_t mode);
QString fileChanged();
QString tooLarge(qint64 width, qint64 height);
// A picture of a format decoded whole that would take more memory than its budget allows.
QString tooLargeToDecodeWhole(int width, int height, int megabytes, int megapixels);
// A PNG declaring more pixels than its data could hold even at the best compression there is.
QString tooLargeForItsData(qint64 width, qint64 height);
// With a picture: the file ended before all of it was read (the rest is shown as a fill).
QString endsEarly(const QString& format);
QString damagedPngChunk(const QString& chunk, qint64 declaredBytes);
QString outOfMemoryDecoding();
QString emptyImage();
QString unsupportedFormat();
// A format the program reads whose file uses something it cannot decode (a codec, a feature),
// with the library's own words.
QString unsupportedFeature(const QString& detail);
// A file of a format the program reads that its library could not make sense of.
QString damagedFile(const QString& format, const QString& detail);
// An SVG file in a run that has no fonts to draw its text with.
QString svgNeedsFonts();
// A camera RAW file with no embedded JPEG preview, the only picture of it the program shows.
QString noRawPreview();
// A file with no bytes at all.
QString emptyFile();
// A video file (known by its name) that libavformat cannot read as a container, with its words.
QString unreadableVideo(const QString& detail);
// A video container with sound but no picture, or with neither.
QString audioOnlyVideo();
QString noVideoTrack();
// A video whose pictures are coded in a way the program cannot decode (the codec's name).
QString unsupportedVideoCodec(const QString& codec);
// A video with a picture track from which no frame could be decoded (damaged data).
QString noVideoFrame(const QString& detail);
// A video not read within its time.
QString videoTooSlow(int seconds);
// A message from Qt's image readers or libjpeg: the program's own words for the common ones,
// the message as it is otherwise.
QString fromLibrary(const QString& message);

}  // namespace reason_texts
