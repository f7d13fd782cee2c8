#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// HEIF files made at test time through libheif's own encoders (x265 for HEIC, aom for AVIF), so
// no third-party file is ever needed.
struct HeifEncoding {
  enum class Codec { Hevc, Av1 };
  Codec codec = Codec::Hevc;
  int bitDepth = 8;       // 8, or 10 (the values scaled from the picture's 8)
  int orientation = 1;    // EXIF-style; libheif writes it as irot/imir boxes over the stored pixels
  int thumbnailBox = 0;   // a thumbnail fitted into a square of this side, 0 for none
  bool thumbnailUnturned = false;  // the thumbnail written without the picture's irot/imir, as some cameras do
  QByteArray icc = {};    // an ICC profile to embed, else an nclx description
  int nclxPrimaries = 1;  // the nclx colour primaries code (1 BT.709/sRGB, 12 Display P3)
  bool limitedRange = false;  // Y' in 16-235 and chroma in 16-240, as video keeps them
  int exifOrientation = 0;  // an Exif block with this Orientation tag beside the image, 0 for none
};

// The picture (alpha kept when it has any) as stored pixels of a HEIF file; empty, with the
// reason in *error, when encoding fails.
QByteArray encodeHeif(const QImage& stored, const HeifEncoding& how, QString* error);
