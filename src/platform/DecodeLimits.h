#pragma once

#include <QSize>
#include <QString>

#include <cstdint>

// What a dropped file may cost to decode. A picture file can declare any size in a few bytes, and
// a reduced decode sidesteps Qt's allocation limit (the limit sees only the small result while
// libjpeg still allocates for the declared size), so files are measured by what they declare
// before any decoding starts.
namespace decode_limits {

// Declared pixels (width × height) a file may have: the largest phone sensors write 200 MP
// (16320 × 12240), cameras up to about 150 MP. Anything larger is refused unread.
constexpr std::int64_t kPixelBudget = 200'000'000;

// libjpeg's own working memory (a progressive file keeps every coefficient of the whole picture,
// up to 6 bytes a pixel): a 200 MP progressive 4:2:0 photo needs about 600 MB.
constexpr long kJpegWorkingMemory = 1024L * 1024 * 1024;

// Whether a file declaring this size is refused unread, and the reason given for it.
bool exceedsBudget(QSize declared);
QString tooLargeReason(QSize declared);

}  // namespace decode_limits
