/*
 * Builds a page box of the given size in the design's background and derives its frame. It then
 * draws the one photograph into every cell through drawPictureCell, the same drawing real pages
 * use. Each cell's caption values describe a fixed sample file, with the cell's position as its
 * number.
 */
#include "engine/compose/SamplePage.h"

#include "engine/compose/PictureCell.h"
#include "engine/page/DesignedFrame.h"
#include "platform/NumberText.h"
#include "platform/PictureBox.h"
#include "platform/VbColor.h"

#include <QDateTime>

namespace {

// What the sample photograph is called where a template asks for its file.
TemplateValues sampleValues(const QImage& photo, int number) {
  TemplateValues values;
  values.name = QStringLiteral("sample-photo.jpg");
  values.stem = QStringLiteral("sample-photo");
  values.folder = QStringLiteral("Pictures");
  values.date = templateDate(QDateTime::currentDateTime());
  values.number = number;
  values.page = 1;
  values.pages = 1;
  values.natural = photo.size();
  values.today = QDate::currentDate();
  return values;
}

}  // namespace

QImage samplePage(const PageDesign& design, QSize pageSize, int columns, int rows, const QImage& photo) {
  const QRgb background = design.background.rgb();
  PictureBox page(QStringLiteral("page"), background);
  page.move(0, 0, pageSize.width(), pageSize.height());
  // In these cases the page is returned with only its background.
  if (columns < 1 || rows < 1 || photo.isNull() || page.image().isNull()) return page.image();
  // The cell size the grid fields would hold for this page: its share, rounded as they round it.
  const QSize plainCell(number_text::toInt32(double(pageSize.width()) / columns).value_or(0),
                        number_text::toInt32(double(pageSize.height()) / rows).value_or(0));
  const page_geometry::PageFrame frame = designedFrame(design, pageSize, columns, rows, plainCell);
  // The photograph is converted once and shared by every cell, as are the origin and scratch boxes
  // below.
  const Picture picture = Picture::fromImage(photo);
  PictureBox origin(QStringLiteral("origin"), kFittingBackground, /*autoSize=*/true);
  PictureBox scratch(QStringLiteral("scratch"), background);
  for (int index = 0; index < columns * rows; ++index)
    drawPictureCell(page, frame, design, index, picture, [&] { return sampleValues(photo, index + 1); }, origin, scratch);
  return page.image();
}
