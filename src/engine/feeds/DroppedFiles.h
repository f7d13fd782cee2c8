#pragma once

#include <QStringList>

// The files a drop stands for: each dropped file as it is, and each dropped folder as the image
// files directly inside it in natural name order (file2 before file10), in the order dropped.
// Recursive, a folder's files are followed by those of each of its sub-folders, in natural
// order, folder by folder.
QStringList expandDroppedPaths(const QStringList& dropped, bool recursive = false);

// The name patterns of the image files a dropped folder gives ("*.jpg", "*.png", …), for a file
// chooser's filter.
QStringList imageNamePatterns();

// Natural name order: runs of digits (of any script) compare by their value, the rest
// case-insensitively, so file2 comes before file10 whatever the locale's collation offers. A
// strict weak ordering, as sorting needs.
bool naturalNameLess(const QString& a, const QString& b);
