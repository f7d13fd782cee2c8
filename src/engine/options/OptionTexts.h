#pragma once

#include <QString>
#include <QStringList>

// The help of each option beyond the window's designed controls, defined once; Japanese at the
// source, translated like the program's other texts.
namespace option_texts {
QString gap();
QString margin();
QString background();
QString fill();
QString crop();
QString caption();
QString captionSize();
QString header();
QString footer();
QString captionLines();
QString font();
QString textColour();
QString frame();
QString frameColour();
QString title();
QString existing();
QString videoFrames();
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
QString cropLabel();
QString titleLabel();
QString videoFramesLabel();
// What the video frames field shows at 0: each video by one representative frame.
QString oneRepresentativeFrame();
// What the crop field shows for centre and attention.
QStringList cropChoices();
}  // namespace option_texts
