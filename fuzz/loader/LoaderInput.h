#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

// A loader input is one byte and a file. The byte picks the name's suffix, which decides how a
// file with no signature of its own is read (TGA, a RAW's TIFF), and whether the small area is
// covered or fitted; every byte value is one of them, so the fuzzer wastes none.
namespace loader_input {

// The suffixes the loader reads, in a fixed order (at most 128).
const QStringList& suffixes();
QString suffixOf(std::uint8_t first);
bool coversOf(std::uint8_t first);

// The input that names a file with this suffix (one of suffixes()).
QByteArray make(const QString& suffix, bool covers, const QByteArray& file);

}  // namespace loader_input
