#pragma once

#include "window/ControlInventory.h"

#include <QRect>

#include <cmath>

// Design positions are twips; the screen takes pixels at 96 dpi (Qt scales for HiDPI).
inline int twipsToPixels(double twips) { return int(std::lround(twips / window_design::TwipsPerPixel)); }

inline QRect designRect(const ControlSpec& design) {
  return QRect(twipsToPixels(design.left), twipsToPixels(design.top), twipsToPixels(design.width),
               twipsToPixels(design.height));
}
