#pragma once

#include "platform/DescriptorReader.h"

#include <QImage>

#include <cstdint>
#include <vector>

// The rotations (irot) and mirrorings (imir) a HEIF file's items are shown with, read from the
// container's item properties. libheif applies an item's own when it decodes it, but asks for no
// other item's: a thumbnail written without them shows the primary image unturned. libheif 1.15
// has no call that tells an item's properties, hence this small reader of the 'meta' box.
namespace heif_item_turns {

struct Turn {
  enum class Kind { Rotation, Mirroring };
  Kind kind;
  // A rotation's quarter turns anticlockwise; a mirroring's axis as libheif reads it: 0 flips top
  // to bottom, 1 left to right.
  int value;
  bool operator==(const Turn&) const = default;
};

// The file's item properties, read once.
class ItemTurns {
 public:
  explicit ItemTurns(DescriptorReader file);
  // The item's turns in the order they apply; none when it has none, or the file's boxes cannot
  // be read (libheif then reports what is wrong with the file, when it is).
  std::vector<Turn> of(std::uint32_t item) const;

 private:
  std::vector<unsigned char> meta_;
};

// Whether the turns make width and height trade places.
bool swapsAxes(const std::vector<Turn>& turns);

// The picture shown as the turns say.
QImage turned(const QImage& picture, const std::vector<Turn>& turns);

}  // namespace heif_item_turns
