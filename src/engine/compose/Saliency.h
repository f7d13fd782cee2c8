#pragma once

#include <QImage>

#include <vector>

// How strongly each pixel of a picture draws the eye, by the measures of the common open
// content-aware croppers: detail (the Laplacian of the lightness), skin tones and saturated
// colour, the last two counting for more where there is detail. A flat picture weighs nothing
// anywhere. `reduced` is any small copy of the picture (every pixel is visited); the weights are
// row by row, as many as it has pixels.
std::vector<float> saliencyWeights(const QImage& reduced);
