#pragma once

#include "platform/PictureBox.h"

#include <QRect>
#include <QSizeF>

#include <cstdint>
#include <optional>

// Draws the whole of source into destination, aspect kept, centred on a freshly cleared
// destination, by area averaging. Enlarges as well as reduces: the picture always touches two
// opposite edges. 0 when every step ran, -1 when one failed (a zero-sized destination or source,
// a size that does not fit 32 bits); a failure before the clear leaves destination untouched.
std::int32_t FitPicture(PictureBox& destination, const PictureBox& source);

// Where FitPicture draws a source of sourceSize (its scale size) into a destination of
// destinationSize; nullopt where FitPicture fails.
std::optional<QRect> FittedRect(QSizeF destinationSize, QSizeF sourceSize);
