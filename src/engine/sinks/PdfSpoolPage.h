#pragma once

#include "engine/page/PlacedCell.h"
#include "platform/PdfPages.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// A page of a PDF being gathered, kept in a file of its own until the PDF is written: everything
// the PDF and its record need of the page, then its JPEG bytes as the PDF embeds them.
struct SpooledPage {
  PdfPage picture;  // its file is the page's file, its JPEG bytes past the description
  std::int16_t number = 0;
  QString title;  // the design's, when the page was made
  QList<PlacedCell> cells;
};

// Writes the page and its JPEG bytes at path, on disk before the file takes its name, as a page
// file is written; fills in where the picture's bytes are. The reason on failure, empty on success.
QString writeSpooledPage(const QString& path, SpooledPage& page, const QByteArray& jpeg);

// The page in the file at path, its JPEG bytes left there; or why the file holds none: it cannot
// be read, is not a page this program wrote, or ends before all of it (cut short).
struct SpooledPageRead {
  std::optional<SpooledPage> page;
  QString reason;
};
SpooledPageRead readSpooledPage(const QString& path);
