#pragma once

#include <QString>
#include <QStringList>

// The font families the texts of a page may be drawn in.

// Why the family cannot draw the texts, naming the installed families closest to it; empty when
// it can, or when none is chosen. Fonts are known only to a GUI application: elsewhere (a run
// that draws no text) every family passes.
QString fontProblem(const QString& family);

// Up to `count` of the installed families, closest first: those holding the asked name, then
// those a few letters away from it, ignoring case and spaces.
QStringList closestFamilies(const QString& family, const QStringList& installed, int count);
