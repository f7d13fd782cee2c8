#pragma once

#include "app/PlacedCell.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The record of what went where on a saved page: a JSON file beside it, named after it
// ("page001.jpg.json"), listing each filled cell's source file, the picture's natural size, its
// date taken when the file tells it, and the rectangle of the page the picture covers.

QString pageIndexPath(const QString& pagePath);

// The record's text for the page at pagePath with these cells.
QByteArray pageIndexJson(const QString& pagePath, const QList<PlacedCell>& cells);
