#pragma once

#include <QFont>

// The font the designed window's texts are drawn in, 9 pt at 96 dpi. Where the font the design
// names is missing, a substitute with every glyph of the captions stands in for it.
QFont designFont();
