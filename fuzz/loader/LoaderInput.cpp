#include "loader/LoaderInput.h"

#include "platform/ImageLoader.h"
#include "platform/VideoFormats.h"

namespace {

constexpr std::uint8_t kCoversBit = 0x80;

}  // namespace

namespace loader_input {

const QStringList& suffixes() {
  static const QStringList sorted = [] {
    // Videos have a target of their own; left out here, they move no picture suffix, so every
    // crasher kept names the file as it did when it was found.
    QStringList all = readableSuffixes();
    for (const QString& video : video_formats::suffixes()) all.removeAll(video);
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
