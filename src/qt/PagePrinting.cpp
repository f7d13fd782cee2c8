/*
 * Prints one page image on a printer: printPage scales and centres it in the printable area, and
 * printCanvasWithDialog first asks the user for a printer and shows any failure in a warning box.
 */
#include "qt/PagePrinting.h"

#include "window/Form1.h"
#include "window/OutputTexts.h"
#include "platform/ReasonTexts.h"

#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

QString printPage(const QImage& page, int dpi, QPrinter& printer) {
  if (page.isNull()) return reason_texts::emptyImage();
  QPainter painter;
  if (!painter.begin(&printer)) return output_texts::printerFailed(printer.printerName());
  // Device pixels of the printable area; the printer's resolution turns inches into them.
  const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
  const QRectF available(0, 0, area.width(), area.height());
  // With a DPI the page keeps its size in inches: a 1200-pixel-wide page at 300 dpi on a 600 dpi
  // printer becomes 2400 device pixels wide, four inches.
  QSizeF size = dpi > 0 ? QSizeF(page.size()) * printer.resolution() / dpi : available.size();
  if (dpi <= 0 || size.width() > available.width() || size.height() > available.height())
    size = QSizeF(page.size()).scaled(available.size(), Qt::KeepAspectRatio);
  // The space left over in width and in height is split evenly on both sides.
  const QRectF target(QPointF((available.width() - size.width()) / 2, (available.height() - size.height()) / 2), size);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, page);
  return painter.end() ? QString() : output_texts::printerFailed(printer.printerName());
}

void printCanvasWithDialog(Form1& form, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(output_texts::printTitle());
  // Cancelling the dialog prints nothing and shows no message.
  if (dialog.exec() != QDialog::Accepted) return;
  const QString failure = printPage(form.PicThumDest.image(), form.pageDesign().dpi, printer);
  if (!failure.isEmpty()) QMessageBox::warning(parent, output_texts::printTitle(), failure);
}
