/*
 * Loads each file through the picture source for the area the current layout draws at, draws it
 * into its cell, and records what each cell now shows, keyed by cell index. lay must come before
 * expect and place, because drawArea is worked out from the stored frame and design. expect hands
 * the source that same area, so a source that decodes ahead can match the later loads. The running
 * picture number and the drop's last page are kept here and copied into every caption's values.
 */
#include "engine/compose/PageComposer.h"

#include "engine/compose/DesignTexts.h"
#include "engine/compose/PictureCell.h"
#include "engine/page/DesignedFrame.h"
#include "platform/PictureSource.h"

#include <algorithm>
#include <limits>

PageComposer::PageComposer(PictureBox& canvas, PictureBox& origin, PictureBox& scratch, PictureSource& pictures)
    : canvas_(canvas), origin_(origin), scratch_(scratch), pictures_(pictures) {}

void PageComposer::lay(const page_geometry::PageFrame& frame, const PageDesign& design) {
  frame_ = frame;
  design_ = design;
}

DrawArea PageComposer::drawArea() const { return pictureDrawArea(frame_, design_.fitting); }

void PageComposer::expect(const QList<PictureFile>& files) { pictures_.expect(files, drawArea()); }

void PageComposer::stopExpecting() { pictures_.stop(); }

// A file that cannot be loaded draws nothing, so the cell stays free rather than showing the
// previous file's picture again.
PageComposer::Placement PageComposer::place(const PictureFile& file, int cellIndex, int pageNumber) {
  // The area is the one expect passed on, so a source that decodes ahead finds its work usable;
  // any other area is decoded on the spot.
  const LoadResult loaded = pictures_.load(file, drawArea());
  if (!loaded.ok()) return {false, loaded.error};
  // Only pictures that loaded advance the count, so an unreadable file uses up no {n}.
  ++placedSinceStart_;
  // A copy, so the time caption given to a spread's frame changes only this cell and not the
  // stored design.
  PageDesign design = design_;
  if (file.frame.spread() && !design.caption.isEmpty() && !showsVideoFacts(design.caption))
    design.caption = QStringLiteral("{time}");
  const auto values = [&] {
    TemplateValues values = fileTemplateValues(file.path, loaded.picture, placedSinceStart_, pageNumber,
                                               QDate::currentDate(), designTemplates(design, cellIndex));
    // 0 leaves {pages} unknown.
    values.pages = dropPages_;
    return values;
  };
  const QRect drawn = drawPictureCell(canvas_, frame_, design, cellIndex, loaded.picture, values, origin_, scratch_);
  std::optional<double> videoSeconds;
  if (loaded.picture.video) videoSeconds = loaded.picture.video->frameSeconds;
  // QHash::insert replaces an earlier record for the same cell, so a cell drawn again is listed
  // once.
  placed_.insert(cellIndex, {cellIndex, file.path, loaded.picture.natural, drawn, file.frame, videoSeconds});
  return {true, loaded.note};
}

void PageComposer::countDropPages(int page, int filledCells, qsizetype listed, int cellsPerPage) {
  if (cellsPerPage < 1 || listed < 1) return forgetDropPages();
  const bool full = filledCells >= cellsPerPage;
  const qint64 cells = (full ? 0 : qint64(std::max(filledCells, 0))) + listed;
  // For example page 2, 3 of 4 cells filled and 10 listed: 13 cells need 4 pages, so the last is
  // 5. With the page full (4 of 4) and 1 listed, the page is turned first: 2 + 1 + 1 − 1 = 3.
  const qint64 last = qint64(page) + (full ? 1 : 0) + (cells + cellsPerPage - 1) / cellsPerPage - 1;
  // The sum is kept in 64 bits and clamped, so a huge list cannot overflow int.
  dropPages_ = int(std::clamp<qint64>(last, 0, std::numeric_limits<int>::max()));
}

QList<PlacedCell> PageComposer::filledCells(int count) const {
  QList<PlacedCell> cells;
  for (const PlacedCell& cell : placed_)
    if (cell.index < count) cells << cell;
  // QHash gives no order, so the cells are sorted by index.
  std::sort(cells.begin(), cells.end(), [](const PlacedCell& a, const PlacedCell& b) { return a.index < b.index; });
  return cells;
}
