#pragma once

#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>


// Papers a page can be made for, by name, portrait unless the name ends in "-landscape".
namespace paper_sizes {

// The dots per inch a paper is made at when none is asked for.
constexpr int kDefaultDpi = 300;

// The names, portrait, in the order they are offered.
QStringList paperNames();
// The same names, then each turned ("A4-landscape"): every name millimetres() knows, as offered.
QStringList paperNamesBothWays();

// A name as paperNames() gives it, in the language installed: what the user reads in a list.
QString paperTitle(const QString& name);

// Width and height in millimetres of a name as paperNames() gives it, or of a size with its unit
// ("210x297mm", "8.5x11in", "400x600pt"), optionally followed by "-landscape" (width and height
// swap); Latin letters in any case. Nothing for an unknown name or a side that is not positive.
std::optional<QSizeF> millimetres(const QString& name);

// The paper in pixels at dpi: each side round(mm / 25.4 x dpi). Nothing for an unknown name or a
// dpi below 1.
std::optional<QSize> pixels(const QString& name, int dpi);

}  // namespace paper_sizes
