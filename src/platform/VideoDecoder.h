#pragma once

#include "platform/ImageLoader.h"
#include "platform/PictureFile.h"
#include "platform/VideoInfo.h"

#include <QString>

#include <optional>

class InputFile;

// A video in a drop is shown by one representative frame, drawn as a picture is: from a tenth of
// its length on, the first frame that is not nearly one flat colour (a fade, a black start); when
// none comes within a few seconds of frames, the liveliest of them. A contact sheet spreads a
// video over several cells instead: frames at even intervals, each the one shown at its time.
namespace video_decoder {

// The frame chosen (the representative one, or one spread) upright at its display shape (sample
// aspect ratio applied), reduced for the area as a picture is; natural is the frame's full
// display size, taken the container's creation time. A file that is no video, only sound, damaged
// past reading, or not read within its time budget gives the reason.
LoadResult decode(const InputFile& file, DrawArea area, FrameChoice frame = {});

// The time of the index-th of count frames spread over a video this long: the middles of count
// equal spans of it, its first and last second left out (a tenth of it at each end, when that is
// less), where fades and titles are. A length not known spreads them a second apart.
double spreadSeconds(double length, FrameChoice frame);

// What the container of the video at path says of it, no frame decoded; nullopt when it is no
// video that can be read.
std::optional<VideoInfo> readInfo(const QString& path);

}  // namespace video_decoder
