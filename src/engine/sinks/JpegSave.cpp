/*
 * Checks that the asked area lies within the surface, then hands it to writeJpeg and turns the
 * result into the 0/1 code and optional reason.
 */
#include "engine/sinks/SinkTexts.h"
#include "engine/sinks/JpegSave.h"

#include "platform/ImageWriter.h"
#include "platform/PictureBox.h"

std::int32_t DCSavetoJPEG(const PictureBox& dc, std::int32_t width, std::int32_t height, const QString& path,
                          std::int32_t quality, std::int32_t /*reserved*/, QString* reason, int dpi) {
  const QImage& surface = dc.image();
  const QRect area(0, 0, width, height);
  WriteResult result;
  if (area.isEmpty() || !surface.rect().contains(area))
    result.error = sink_texts::saveAreaOutsideCanvas(width, height, surface.width(), surface.height());
  else
    result = writeJpeg(area == surface.rect() ? surface : surface.copy(area), path, quality, dpi);
  if (reason) *reason = result.error;
  return result.ok() ? 0 : 1;
}
