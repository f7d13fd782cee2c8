/*
 * Binds each of the four design lengths to its pixel field and its optional real-unit field in
 * PageDesign through member pointers, so one table drives reading, setting and resolving them all.
 * set() stores pixels at once, or keeps a real length aside and leaves the pixel field as it was.
 * resolve() must run before the pixels are used whenever a real length is held; it converts each
 * one at resolution()'s dpi. Only the caption size must come to at least 1 pixel.
 */
#include "engine/page/DesignLengths.h"

#include "engine/page/GridTexts.h"
#include "engine/page/PaperSizes.h"

#include <algorithm>

namespace design_lengths {

namespace {

// Pairs a Which with the int pixel count in PageDesign and the real length kept beside it in
// PageDesign::real.
struct Member {
  Which which;
  int PageDesign::*pixels;
  std::optional<Length> PageDesign::RealLengths::*real;
};

constexpr Member kMembers[] = {
    {Which::Gap, &PageDesign::gap, &PageDesign::RealLengths::gap},
    {Which::Margin, &PageDesign::margin, &PageDesign::RealLengths::margin},
    {Which::CaptionSize, &PageDesign::captionSize, &PageDesign::RealLengths::captionSize},
    {Which::Frame, &PageDesign::frame, &PageDesign::RealLengths::frame},
};

// Every Which enumerator has a row in kMembers, so the trailing fallback to the gap row is not
// reached.
const Member& member(Which which) {
  for (const Member& m : kMembers)
    if (m.which == which) return m;
  return kMembers[0];
}

}  // namespace

int maximum(Which which) { return which == Which::CaptionSize ? kMaxTextSize : kMaxSpacing; }
int minimum(Which which) { return which == Which::CaptionSize ? 1 : 0; }

Length of(const PageDesign& design, Which which) {
  const Member& m = member(which);
  const std::optional<Length>& real = design.real.*m.real;
  return real ? *real : Length{double(design.*m.pixels), LengthUnit::Pixels};
}

void set(PageDesign& design, Which which, const Length& length) {
  const Member& m = member(which);
  if (length.inPixels()) {
    design.*m.pixels = int(length.amount);
    // Clearing the real length means a later resolve() leaves this new pixel value alone.
    design.real.*m.real = std::nullopt;
  } else {
    design.real.*m.real = length;
  }
}

int resolution(const PageDesign& design) {
  if (design.dpi > 0) return design.dpi;
  return design.paper.isEmpty() ? 0 : paper_sizes::kDefaultDpi;
}

QString resolve(PageDesign& design) {
  // Works on a copy, so a failure on a later member leaves the caller's design as it was. The copy
  // keeps its real lengths, so of() still reports them as given.
  PageDesign resolved = design;
  const int dpi = resolution(design);
  for (const Member& m : kMembers) {
    const std::optional<Length>& real = design.real.*m.real;
    if (!real) continue;
    // The resolution is checked only when a real length is found, so a design with pixel lengths
    // alone resolves even with no dpi and no paper.
    if (dpi < 1) return grid_texts::lengthNeedsResolution(lengths::text(*real));
    // For example, a caption of 0.2pt at 72 dpi rounds to 0 and is raised to its minimum of 1
    // below, while a frame of 0.2pt stays 0.
    const std::optional<int> pixels = lengths::pixels(*real, dpi, maximum(m.which));
    if (!pixels) return grid_texts::lengthTooLong(lengths::text(*real), dpi, maximum(m.which));
    // A length too short for a whole pixel still shows where it must show at all.
    resolved.*m.pixels = std::max(*pixels, minimum(m.which));
  }
  design = resolved;
  return {};
}

}  // namespace design_lengths
