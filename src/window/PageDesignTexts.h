#pragma once

#include <QString>

// The page-design dialog's texts, each defined once; labels carry their mnemonic (&G). The
// Japanese texts are the source language.
namespace page_design_texts {

QString title();

QString arrangementGroup();
QString gap();
QString margin();
QString background();
QString chooseColour();
QString fit();
QString fill();

QString textGroup();
QString caption();
QString captionSize();
QString header();
QString footer();
QString tokenHint();

QString paperGroup();
QString paper();
QString noPaper();
QString landscape();
QString dpi();
QString noDpi();

QString preview();

// Why the fields could not be taken.
QString unknownColour(const QString& typed);
QString unknownPaper(const QString& paper);
QString paperTooLarge(const QString& paper, int dpi, int width, int height, int largestSide);

}  // namespace page_design_texts
