#pragma once

#include "engine/page/PageDesign.h"
#include "engine/page/PageGeometry.h"
#include "engine/page/PlacedCell.h"
#include "platform/ImageLoader.h"
#include "platform/PictureFile.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

class PictureBox;
class PictureSource;

// Draws the pictures of a page into its canvas: each file loaded for its cell, drawn there as the
// design says (fitted or covering), with its caption and, with the first cell, the page's header
// and footer. Keeps what each cell shows and the running number of the pictures placed since the
// numbering last started (a drop, or a whole watch), which captions show as {n}.
class PageComposer {
 public:
  // origin and scratch are the boxes every picture passes through on its way to the canvas.
  PageComposer(PictureBox& canvas, PictureBox& origin, PictureBox& scratch, PictureSource& pictures);

  // The layout the next pictures are placed by.
  void lay(const page_geometry::PageFrame& frame, const PageDesign& design);
  const page_geometry::PageFrame& frame() const { return frame_; }
  const PageDesign& design() const { return design_; }
  // What every picture of the page is decoded for.
  DrawArea drawArea() const;

  // What became of a file placed in a cell: drawn (perhaps from only part of its data, with the
  // reason in `reason`), or why it could not be loaded, in which case nothing was drawn.
  struct Placement {
    bool placed = false;
    QString reason;
  };
  // A frame of a video spread over a contact sheet is captioned with its time, unless the
  // caption set already tells something of the video.
  Placement place(const PictureFile& file, int cellIndex, int pageNumber);

  // The files about to be placed, in order, so a source may decode ahead; and the end of them.
  void expect(const QList<PictureFile>& files);
  void stopExpecting();

  // {n} starts again from 1 with the next picture placed.
  void restartNumbering() { placedSinceStart_ = 0; }
  // {pages}: the number of the last page a drop of `listed` cells reaches, going on from page `page`
  // with `filledCells` filled (a full page is turned first), so "{page} / {pages}" reads "2 / 3"
  // and a run from page 1 counts its pages. Every cell listed counts, so files found unreadable
  // may leave the last page unused.
  void countDropPages(int page, int filledCells, qsizetype listed, int cellsPerPage);
  // During a watch no one knows how many pages there will be: {pages} is empty.
  void forgetDropPages() { dropPages_ = 0; }
  // The cells below `count` that show a picture, in cell order.
  QList<PlacedCell> filledCells(int count) const;
  // The page was emptied: no cell shows anything any more.
  void forgetCells() { placed_.clear(); }

  PictureBox& canvas() { return canvas_; }
  const PictureBox& canvas() const { return canvas_; }

 private:
  PictureBox& canvas_;
  PictureBox& origin_;
  PictureBox& scratch_;
  PictureSource& pictures_;
  page_geometry::PageFrame frame_;
  PageDesign design_;
  QHash<int, PlacedCell> placed_;
  int placedSinceStart_ = 0;
  int dropPages_ = 0;  // 0: not known
};
