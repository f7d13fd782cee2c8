#pragma once

#include <QImage>
#include <QSize>

struct AVFrame;
struct SwsContext;

// Decoded frames as 8-bit sRGB pictures, through libswscale: the YUV matrix and range the frame
// declares (BT.601, BT.709 or BT.2020; BT.709 assumed for an undeclared HD frame, BT.601 for a
// smaller one), scaled to the size asked (where the sample aspect ratio is applied) with area
// averaging. Deeper frames (10-bit, HDR) are converted plainly: their samples are scaled to 8
// bits through the same matrix, while an HDR transfer curve (PQ, HLG) and the wide BT.2020
// primaries are left unmapped, so such a frame shows flatter and paler than on an HDR screen,
// but whole and in its right hues.
class VideoFrameImage {
 public:
  VideoFrameImage() = default;
  ~VideoFrameImage();
  VideoFrameImage(const VideoFrameImage&) = delete;
  VideoFrameImage& operator=(const VideoFrameImage&) = delete;

  // The frame as RGB32 pixels of this size (in the frame's stored orientation); a null image when
  // libswscale does not take the frame's pixel format.
  QImage convert(const AVFrame& frame, QSize size);

 private:
  SwsContext* scaler_ = nullptr;  // kept while successive frames are alike
};
