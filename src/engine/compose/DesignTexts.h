#pragma once

#include "engine/page/PageDesign.h"
#include "engine/compose/CaptionTemplate.h"
#include "engine/page/PageGeometry.h"

#include <QImage>
#include <QRect>

// Whether placing a picture in cell index draws any text: its caption, or on the page's first
// cell the header and footer. Only then are the picture's template values worth gathering.
bool drawsTexts(const PageDesign& design, int index);

// The templates drawn with cell index: its caption, and on the first cell the header and footer.
QStringList designTemplates(const PageDesign& design, int index);

// Draws the caption under the picture of cell index and, for the page's first cell, the header
// and footer, each its template expanded with the values of the picture placed there. Returns the
// part of the page drawn over (empty when there is no text to draw).
QRect drawDesignTexts(QImage& page, const PageDesign& design, const page_geometry::PageFrame& frame, int index,
                      const TemplateValues& values);
