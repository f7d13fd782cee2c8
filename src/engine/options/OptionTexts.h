#pragma once

#include <QString>

// The help of each option beyond the window's designed controls, defined once; Japanese at the
// source, translated like the program's other texts.
namespace option_texts {
QString gap();
QString margin();
QString background();
QString fill();
QString caption();
QString captionSize();
QString header();
QString footer();
QString captionLines();
QString font();
QString textColour();
QString frame();
QString frameColour();
QString existing();
// Stored values that could not be taken, as "Key=value, …": their defaults are used.
QString storedValuesRefused(const QString& list);
// Labels of the page-design dialog's fields.
QString frameLabel();
QString frameColourLabel();
QString captionLinesLabel();
QString fontLabel();
QString textColourLabel();
// A family no installed font has, and the installed ones whose names come closest.
QString unknownFont(const QString& family, const QStringList& closest);
}  // namespace option_texts
