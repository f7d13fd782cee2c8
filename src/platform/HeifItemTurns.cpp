/*
 * Reads a HEIF file's top-level 'meta' box once through the descriptor, then for each query walks
 * its 'iprp' box to the property list ('ipco') and the table of which properties each item uses
 * ('ipma'), and returns the item's irot and imir properties in the table's order. swapsAxes and
 * turned then apply such turns to sizes and decoded pictures. A short, oversized or inconsistent
 * box ends the reading quietly and gives fewer or no turns, never an error.
 */
#include "platform/HeifItemTurns.h"

#include <QTransform>
#include <QtEndian>

#include <optional>
#include <span>
#include <string_view>

namespace heif_item_turns {

namespace {

// A phone's 'meta' box is a few kilobytes; one larger than this is not a picture's.
constexpr std::int64_t kLargestMeta = 16 * 1024 * 1024;

// Big-endian fields read in order from a span of bytes, failing softly past its end.
class Fields {
 public:
  explicit Fields(std::span<const unsigned char> bytes) : bytes_(bytes) {}
  bool has(std::size_t count) const { return at_ + count <= bytes_.size(); }
  std::uint32_t take(int width) {
    if (!has(std::size_t(width))) {
      // Putting the position one past the end marks failure for good: has() is then false for
      // every width, so every later take also returns 0.
      at_ = bytes_.size() + 1;
      return 0;
    }
    std::uint32_t value = 0;
    // Widths here are 1 to 4 bytes, so the value fits; bytes 01 02 taken with width 2 give 0x0102.
    for (int i = 0; i < width; ++i) value = value << 8 | bytes_[at_++];
    return value;
  }
  bool failed() const { return at_ > bytes_.size(); }

 private:
  std::span<const unsigned char> bytes_;
  std::size_t at_ = 0;
};

struct Box {
  std::string_view type;
  std::span<const unsigned char> body;
};

// The boxes one after another in bytes, as far as they are whole.
std::vector<Box> boxesIn(std::span<const unsigned char> bytes) {
  std::vector<Box> boxes;
  while (bytes.size() >= 8) {
    // A size of 1 means a 64-bit size follows the type; 0 means the box runs to the end of the
    // bytes.
    std::uint64_t size = qFromBigEndian<quint32>(bytes.data());
    std::size_t header = 8;
    if (size == 1) {
      if (bytes.size() < 16) break;
      size = qFromBigEndian<quint64>(bytes.data() + 8);
      header = 16;
    } else if (size == 0) {
      size = bytes.size();
    }
    // A box smaller than its own header, or claiming more than remains, ends the list; the whole
    // boxes before it are kept.
    if (size < header || size > bytes.size()) break;
    boxes.push_back({std::string_view(reinterpret_cast<const char*>(bytes.data() + 4), 4), bytes.subspan(header, size - header)});
    bytes = bytes.subspan(size);
  }
  return boxes;
}

std::optional<Box> childOf(std::span<const unsigned char> bytes, std::string_view type) {
  for (const Box& box : boxesIn(bytes))
    if (box.type == type) return box;
  return std::nullopt;
}

// The body of the file's top-level 'meta' box, read through the descriptor.
std::vector<unsigned char> metaOf(DescriptorReader& file) {
  unsigned char header[16];
  // Top-level boxes are skipped by moving the position past each without reading their bodies,
  // e.g. an 'ftyp' of size 24 at 0 sends the next read to 24.
  while (file.position < file.size) {
    const std::int64_t start = file.position;
    if (file.read(header, 8) != 8) break;
    std::int64_t size = qFromBigEndian<quint32>(header);
    std::int64_t headerSize = 8;
    if (size == 1) {
      if (file.read(header + 8, 8) != 8) break;
      size = std::int64_t(qFromBigEndian<quint64>(header + 8));
      headerSize = 16;
    } else if (size == 0) {
      size = file.size - start;
    }
    // Requiring at least the header keeps every step moving forward by 8 bytes or more, so the
    // loop ends.
    if (size < headerSize) break;
    if (std::string_view(reinterpret_cast<const char*>(header + 4), 4) == "meta") {
      // The cap is checked before the body is allocated.
      if (size - headerSize > kLargestMeta) break;
      std::vector<unsigned char> body(std::size_t(size - headerSize));
      // A file cut short inside 'meta' gives no meta at all.
      if (file.read(body.data(), body.size()) != body.size()) break;
      return body;
    }
    file.position = start + size;
  }
  return {};
}

// The property indices (from 1) associated with the item, in their order, from an 'ipma' box.
std::vector<std::uint32_t> associationsOf(const Box& ipma, std::uint32_t item) {
  Fields fields(ipma.body);
  // Version 0 gives item IDs of 2 bytes, later versions 4; flag bit 1 gives property indices of 15
  // bits in 2 bytes, else 7 bits in 1, the top bit masked off, so 0x8003 reads as index 3.
  const std::uint32_t version = fields.take(1), flags = fields.take(3);
  const std::uint32_t entries = fields.take(4);
  for (std::uint32_t entry = 0; entry < entries && !fields.failed(); ++entry) {
    const std::uint32_t id = fields.take(version < 1 ? 2 : 4);
    const std::uint32_t count = fields.take(1);
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 0; i < count && !fields.failed(); ++i)
      indices.push_back((flags & 1) ? fields.take(2) & 0x7fff : fields.take(1) & 0x7f);
    // Entries of other items are still read through, so the fields stay in step for the next
    // entry.
    if (id == item && !fields.failed()) return indices;
  }
  return {};
}

}  // namespace

ItemTurns::ItemTurns(DescriptorReader file) : meta_(metaOf(file)) {}

std::vector<Turn> ItemTurns::of(std::uint32_t item) const {
  // A body shorter than its version and flags holds no child boxes.
  if (meta_.size() < 4) return {};
  const std::span<const unsigned char> children = std::span(meta_).subspan(4);  // after the version and flags
  const std::optional<Box> iprp = childOf(children, "iprp");
  if (!iprp) return {};
  const std::optional<Box> ipco = childOf(iprp->body, "ipco");
  const std::optional<Box> ipma = childOf(iprp->body, "ipma");
  if (!ipco || !ipma) return {};
  const std::vector<Box> properties = boxesIn(ipco->body);
  std::vector<Turn> turns;
  for (std::uint32_t index : associationsOf(*ipma, item)) {
    // Indices count from 1; 0 and indices past the property list are skipped.
    if (index == 0 || index > properties.size()) continue;
    const Box& property = properties[index - 1];
    if (property.body.empty()) continue;
    // irot's low two bits are the quarter turns, imir's low bit the axis.
    if (property.type == "irot") turns.push_back({Turn::Kind::Rotation, property.body[0] & 3});
    if (property.type == "imir") turns.push_back({Turn::Kind::Mirroring, property.body[0] & 1});
  }
  return turns;
}

// Only odd quarter turns swap width and height, and two of them cancel: turns of 1 and 3 leave the
// axes as they were.
bool swapsAxes(const std::vector<Turn>& turns) {
  bool swaps = false;
  for (const Turn& turn : turns)
    if (turn.kind == Turn::Kind::Rotation && turn.value % 2 == 1) swaps = !swaps;
  return swaps;
}

QImage turned(const QImage& picture, const std::vector<Turn>& turns) {
  QImage result = picture;
  for (const Turn& turn : turns) {
    // Qt's positive angles turn clockwise on screen, so -90 per quarter turn turns anticlockwise;
    // mirroring passes value 1 as a horizontal flip and 0 as a vertical one, each in turn.
    if (turn.kind == Turn::Kind::Rotation && turn.value != 0)
      result = result.transformed(QTransform().rotate(-90.0 * turn.value));
    else if (turn.kind == Turn::Kind::Mirroring)
      result = result.mirrored(turn.value == 1, turn.value == 0);
  }
  return result;
}

}  // namespace heif_item_turns
