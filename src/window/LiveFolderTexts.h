#pragma once

#include <QString>

// The texts of the watched folder, the page kept between starts and the page index, each
// defined once; Japanese at the source, translated like the window's other texts.
namespace live_texts {

// The menu item and the folder chooser.
QString watchMenuItem();
QString chooseWatchFolder();

// Panel 1 while watching and after.
QString watching(const QString& folder);
QString alreadyThere(qsizetype count);
QString placedInPart(const QString& name);
QString noDropWhileWatching();
QString watchStopped(const QString& folder);

// The page kept between starts.
QString keptPageResumed(int cells);
QString keptPageMissing(const QString& names, qsizetype count);
// The reason first, as the panel cuts what does not fit; the kept page's path goes in the tooltip.
QString keptPageUnreadable(const QString& reason);
QString keptPageOtherGrid();

// The page-design dialog's part for the files of a drop; the orders in DropOptions::Order's order.
QString dropGroup();
QString order();
QString orderName(int order);
QString reverse();
QString recursive();
QString pageIndex();

// The page index.

}  // namespace live_texts
