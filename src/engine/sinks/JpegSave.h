#pragma once

#include <QString>

#include <cstdint>

class PictureBox;

// The JPEG writer's entry, as the save handler calls it: the picture held by the surface, width
// × height pixels from its top-left corner, written as a JPEG file at the given quality (0..100),
// replacing a file of that name. `reserved` is always 0. Returns 0 when the file was written and
// 1 when it was not; the reason then goes to *reason when one is asked for. A dpi above 0 is
// stored in the file as its density.
std::int32_t DCSavetoJPEG(const PictureBox& dc, std::int32_t width, std::int32_t height, const QString& path,
                          std::int32_t quality, std::int32_t reserved, QString* reason = nullptr, int dpi = 0);
