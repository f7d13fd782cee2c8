#pragma once

#include <QStringList>

// The files a drop stands for: each dropped file as it is, and each dropped folder as the image
// files directly inside it in natural name order (file2 before file10), in the order dropped.
QStringList expandDroppedPaths(const QStringList& dropped);
