#pragma once

#include <QSize>
#include <QString>

#include <cstdint>

// What a dropped file may cost to decode. A picture file can declare any size in a few bytes, and
// a reduced decode sidesteps Qt's allocation limit (the limit sees only the small result while
// libjpeg still allocates for the declared size), so files are measured by what they declare
// before any decoding starts.
namespace decode_limits {

// Declared pixels (width × height) a picture decoded at full size may have: the largest phone
// sensors write 200 MP (16320 × 12240), cameras up to about 150 MP. Anything larger is refused
// unread.
constexpr std::int64_t kPixelBudget = 200'000'000;

// Declared pixels a PNG or TIFF reduced as its rows are read may have. It holds a few rows at a
// time whatever its size, so only the time to read it is at stake: an A2 scan at 1200 dpi
// (557 MP) or a panorama of hundreds of megapixels takes seconds. A header claiming more is
// refused unread, so that no file keeps a worker busy for minutes.
constexpr std::int64_t kStreamedPixelBudget = 600'000'000;

// What a picture of a format read whole, with no smaller decode and no row-by-row reading
// (WebP, GIF, BMP, an interlaced PNG...), may take in memory before it is reduced, and so the
// allocation limit Qt's readers are given: 256 MB, 64 megapixels at 4 bytes a pixel.
constexpr int kWholeDecodeMegabytes = 256;

// libjpeg's own working memory (a progressive file keeps every coefficient of the whole picture,
// up to 6 bytes a pixel): a 200 MP progressive 4:2:0 photo needs about 600 MB.
constexpr long kJpegWorkingMemory = 1024L * 1024 * 1024;

// A video is read within a wall-clock time and a number of decoded frames, whatever its
// container claims (a length of a million hours, a stream that never yields a frame): a phone's
// 4K clip finds its frame in well under a second, and a key frame every few seconds of 60 fps
// is a few hundred frames from the time sought.
constexpr int kVideoReadSeconds = 20;
constexpr int kVideoDecodedFrames = 1500;
// Coded pixels a video's frames may have: 8K (7680 × 4320) and a little more. A decoder keeps
// several frames and a thread's worth of state for each, so the photo budget would be far too
// much.
constexpr std::int64_t kVideoPixelBudget = 36'000'000;

// Whether a file declaring this size is refused unread, and the reason given for it.
bool exceedsBudget(QSize declared);
QString tooLargeReason(QSize declared);

// Whether a PNG or TIFF declaring this size is refused unread however it is read: more pixels
// than the streamed budget, or a side longer than a picture can be.
bool exceedsStreamedBudget(std::int64_t width, std::int64_t height);

// Whether a picture read whole, bytesPerPixel a pixel as it is decoded, is refused unread, and
// the reason, which names the budget.
bool exceedsWholeDecodeBudget(QSize declared, int bytesPerPixel);
QString wholeDecodeTooLargeReason(QSize declared);

}  // namespace decode_limits
