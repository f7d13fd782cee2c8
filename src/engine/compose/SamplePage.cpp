#include "engine/compose/SamplePage.h"

#include "engine/compose/CellDrawing.h"
#include "engine/compose/DesignTexts.h"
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
  QImage page(pageSize.expandedTo(QSize(0, 0)), QImage::Format_RGB32);
  const QRgb background = design.background.rgb();
  page.fill(background);
  if (columns < 1 || rows < 1 || page.isNull()) return page;
  // The cell size the grid fields would hold for this page: its share, rounded as they round it.
  const QSize plainCell(number_text::toInt32(double(pageSize.width()) / columns).value_or(0),
                        number_text::toInt32(double(pageSize.height()) / rows).value_or(0));
  const page_geometry::PageFrame frame = designedFrame(design, pageSize, columns, rows, plainCell);
  const Picture picture = Picture::fromImage(photo);
  PictureBox origin(QStringLiteral("origin"), kFittingBackground, /*autoSize=*/true);
  PictureBox scratch(QStringLiteral("scratch"), background);
  for (int index = 0; index < columns * rows; ++index) {
    if (!photo.isNull())
      drawPictureInArea(page, page_geometry::pictureRect(frame, index), picture, design, origin, scratch);
    if (drawsTexts(design, index)) drawDesignTexts(page, design, frame, index, sampleValues(photo, index + 1));
  }
  return page;
}
