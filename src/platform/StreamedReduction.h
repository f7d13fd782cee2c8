#pragma once

#include "platform/AreaWeights.h"

#include <QImage>
#include <QRgb>
#include <QSize>

#include <cstdint>
#include <map>
#include <vector>

// Area averaging fed the rows of a picture as a decoder gives them, top to bottom: the picture,
// stored turned as its orientation (1 to 8, as EXIF counts) says, comes out upright at the
// reduced size with the very sums stretchAreaAverage makes of the whole upright picture, so pixel
// for pixel the same, while only the few destination lines being summed are held, never the
// picture. A quarter turn makes each stored row a column of the upright picture; the two passes
// then trade places, each still summing along the axis it sums along in stretchAreaAverage.
// Premultiplied alpha can be kept, averaged like the colours.
class StreamedReduction {
 public:
  // reduced is upright, neither side larger than the upright picture's. The result is
  // Format_ARGB32_Premultiplied with keepsAlpha, else Format_RGB32.
  StreamedReduction(QSize stored, int orientation, QSize reduced, bool keepsAlpha = false);

  // The next stored row (32-bit pixels laid out as the result's format).
  void addRow(const QRgb* row);

  // The upright reduced picture, complete once every stored row has been added.
  const QImage& result() const { return result_; }

 private:
  struct Turn {
    bool swapsAxes, flipsAlong, flipsAcross;
  };
  static Turn turnOf(int orientation);
  void sumAlong(const QRgb* row);
  void finishLine(int line, std::vector<std::uint32_t>& sums);
  std::vector<std::uint32_t> freshSums(std::size_t count);

  Turn turn_;
  QSize stored_;
  bool keepsAlpha_;
  // along: the axis a stored row runs along; across: the one the stored rows are stacked on.
  area_weights::Axis along_, across_;
  int nextRow_ = 0;
  std::vector<int> rowsToCome_;                             // per destination line across
  std::map<int, std::vector<std::uint32_t>> openLines_;  // the sums of lines still taking rows
  std::vector<std::uint32_t> spareSums_;
  std::vector<QRgb> reversed_;
  std::vector<std::uint32_t> alongSums_;  // a stored row's first pass, when the axes swap
  QImage result_;
};
