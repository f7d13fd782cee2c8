#pragma once

#include <QImage>

// How far a frame is from one flat colour: the spread of its brightness over a coarse grid of
// samples, between the darkest and brightest twentieth (so a caption or a speck of noise on a
// black frame does not count). 0 to 255.
int lumaSpread(const QImage& frame);

// A frame of a fade, a black start or a blank screen: not worth showing for its video.
bool nearlyUniform(const QImage& frame);
