#pragma once

#include "engine/page/Length.h"
#include "engine/page/PageDesign.h"

#include <QString>

// The design's lengths, each in pixels or in a real unit, and how the real ones become pixels.
namespace design_lengths {

enum class Which { Gap, Margin, CaptionSize, Frame };

// The most pixels each may come to: beyond them no page the grid fields can hold makes sense.
constexpr int kMaxSpacing = 10000;
constexpr int kMaxTextSize = 1000;
int maximum(Which which);
// The fewest: a caption needs a pixel; the others may be 0 (none).
int minimum(Which which);

// The length as given: its real unit when it has one, else its pixels.
Length of(const PageDesign& design, Which which);
// Gives the length: pixels at once, a real unit kept until resolve() turns it into pixels.
void set(PageDesign& design, Which which, const Length& length);

// The dots per inch lengths are turned into pixels at: the design's, else the paper's default
// when a paper is chosen; 0 when neither is known.
int resolution(const PageDesign& design);

// Turns every length given in a real unit into pixels at the design's resolution. On failure,
// why (the message to show, naming the length as given) with the design unchanged.
QString resolve(PageDesign& design);

}  // namespace design_lengths
