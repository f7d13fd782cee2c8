/*
 * Checks one LoadResult against the loader's promises and aborts through fuzzCheck on the first
 * broken one. A failure must give a reason; a success must carry no error, a natural size, and
 * 32-bit pixels at least the size neededSize asks for the area.
 */
#include "loader/LoadedPicture.h"

#include "FuzzSupport.h"

#include "platform/JpegDecoder.h"

void checkLoaded(const LoadResult& result, DrawArea area) {
  if (!result.ok()) {
    fuzzCheck(!result.error.isEmpty(), "a file that does not load gives the reason");
    return;
  }
  const Picture& picture = result.picture;
  fuzzCheck(result.error.isEmpty(), "a picture comes without an error");
  fuzzCheck(!picture.natural.isEmpty(), "a picture has a natural size");
  fuzzCheck(picture.pixels.format() == QImage::Format_RGB32 || picture.pixels.format() == QImage::Format_ARGB32_Premultiplied,
            "a picture leaves the loader as 32-bit pixels");
  const QSize needed = jpeg_decoder::neededSize(picture.natural, area);
  fuzzCheck(picture.pixels.width() >= needed.width() && picture.pixels.height() >= needed.height(),
            "reduced pixels still cover the rectangle the picture is drawn at");
  // An invalid area means no reduction was asked for, so only then must the pixels match the
  // natural size exactly.
  if (!area.isValid()) fuzzCheck(picture.pixels.size() == picture.natural, "a full-size decode is the natural size");
}
