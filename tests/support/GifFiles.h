#pragma once

#include <QByteArray>

// Qt writes no GIF: a small one made by hand, whole, its trailer byte last.
QByteArray smallGif();
