#pragma once

#include "engine/page/PageDesign.h"
#include "engine/page/PageGeometry.h"

#include <QString>

// Whether a page design leaves its pictures any room, and how far each of its sizes may go: a
// design whose gaps, margin or text bands take the whole page would save pages of background.
namespace design_room {

// Every cell keeps an area for its picture at least a pixel wide and high.
bool leavesRoom(const page_geometry::PageFrame& frame);

// Why the design leaves no room on the page of frame, naming the size at fault and the largest
// it may be there; empty when it leaves room. upTo bounds the search (the options' own limit).
QString problem(const PageDesign& design, const page_geometry::PageFrame& frame, int upTo);

}  // namespace design_room
