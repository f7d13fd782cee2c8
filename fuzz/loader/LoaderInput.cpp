#include "loader/LoaderInput.h"

#include "platform/ImageLoader.h"

namespace {

constexpr std::uint8_t kCoversBit = 0x80;

}  // namespace

namespace loader_input {

const QStringList& suffixes() {
  static const QStringList sorted = [] {
    QStringList all = readableSuffixes();
    all.sort();
    all.removeDuplicates();
    return all.mid(0, kCoversBit);
  }();
  return sorted;
}

QString suffixOf(std::uint8_t first) { return suffixes()[(first & ~kCoversBit) % suffixes().size()]; }

bool coversOf(std::uint8_t first) { return first & kCoversBit; }

QByteArray make(const QString& suffix, bool covers, const QByteArray& file) {
  const auto first = std::uint8_t(suffixes().indexOf(suffix) | (covers ? kCoversBit : 0));
  return char(first) + file;
}

}  // namespace loader_input
