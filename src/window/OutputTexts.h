#pragma once

#include <QString>

// The texts of the page formats beyond JPG and BMP and of printing, each defined once; Japanese
// in the sources, translated by the installed translator.
namespace output_texts {

// Reasons a page could not be written.

// The window's menu items and what it shows of the format in force.
QString autoSaveFormatMenu();
// What the caption above the format buttons tells when pointed at.
QString formatInForce(const QString& formatName);
QString printMenuItem();
QString printTitle();
QString printerFailed(const QString& printerName);

}  // namespace output_texts
