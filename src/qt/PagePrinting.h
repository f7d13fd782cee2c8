#pragma once

#include <QImage>
#include <QString>

class QPrinter;
class QWidget;
class Form1;

// Prints the page on one sheet of the printer, centred in its printable area: at its size in
// inches when the page has a DPI (shrunk only if the sheet is smaller), else as large as the
// sheet allows. The reason on failure, empty when printed.
QString printPage(const QImage& page, int dpi, QPrinter& printer);

// ファイル ▸ 印刷…: the page now on the canvas, through the system's print dialog.
void printCanvasWithDialog(Form1& form, QWidget* parent);
