/*
 * Converts a decoded frame to an RGB32 QImage of the size asked, through one libswscale context
 * kept across calls. sws_getCachedContext rebuilds the context only when the source size, pixel
 * format or target change. Each call sets the frame's own YUV matrix and range before scaling.
 */
#include "platform/VideoFrameImage.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

namespace {

// The matrix the frame's YUV values were made with.
int colourSpaceOf(const AVFrame& frame) {
  switch (frame.colorspace) {
    case AVCOL_SPC_BT709: return SWS_CS_ITU709;
    case AVCOL_SPC_BT2020_NCL:
    case AVCOL_SPC_BT2020_CL: return SWS_CS_BT2020;
    case AVCOL_SPC_SMPTE240M: return SWS_CS_SMPTE240M;
    case AVCOL_SPC_FCC: return SWS_CS_FCC;
    case AVCOL_SPC_BT470BG:
    case AVCOL_SPC_SMPTE170M: return SWS_CS_ITU601;
    // With no declared matrix, 720 lines or more are taken as HD: a 1280x720 frame gets BT.709, a
    // 640x480 one BT.601.
    default: return frame.height >= 720 ? SWS_CS_ITU709 : SWS_CS_ITU601;
  }
}

}  // namespace

VideoFrameImage::~VideoFrameImage() { sws_freeContext(scaler_); }

QImage VideoFrameImage::convert(const AVFrame& frame, QSize size) {
  const auto format = AVPixelFormat(frame.format);
  // These cases give a null image before any context is made.
  if (size.isEmpty() || frame.width <= 0 || frame.height <= 0 || !sws_isSupportedInput(format)) return {};
  scaler_ = sws_getCachedContext(scaler_, frame.width, frame.height, format, size.width(), size.height(), AV_PIX_FMT_RGB32,
                                 SWS_AREA | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT, nullptr, nullptr, nullptr);
  if (!scaler_) return {};
  // The source's range is the frame's own; a full-range ("J") pixel format says so itself.
  const bool fullRange = frame.color_range == AVCOL_RANGE_JPEG;
  // Output is full range with default coefficients: brightness 0, and contrast and saturation 1.0
  // in 16.16 fixed point.
  sws_setColorspaceDetails(scaler_, sws_getCoefficients(colourSpaceOf(frame)), fullRange, sws_getCoefficients(SWS_CS_DEFAULT),
                           1, 0, 1 << 16, 1 << 16);
  QImage image(size, QImage::Format_RGB32);
  if (image.isNull()) return {};
  // RGB32 is a single packed plane, so only the first plane and stride are used.
  uint8_t* const planes[4] = {image.bits(), nullptr, nullptr, nullptr};
  const int strides[4] = {int(image.bytesPerLine()), 0, 0, 0};
  // The whole frame, from row 0 over its height, in one slice. A result of 0 or less means nothing
  // was written.
  if (sws_scale(scaler_, frame.data, frame.linesize, 0, frame.height, planes, strides) <= 0) return {};
  return image;
}
