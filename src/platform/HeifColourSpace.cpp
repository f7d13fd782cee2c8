#include "platform/HeifColourSpace.h"

#include <QPointF>

QColorSpace colourSpaceOfNclx(const heif_color_profile_nclx& nclx) {
  QColorSpace::TransferFunction transfer = QColorSpace::TransferFunction::SRgb;
  float gamma = 0;
  switch (nclx.transfer_characteristics) {
    case heif_transfer_characteristic_linear: transfer = QColorSpace::TransferFunction::Linear; break;
    case heif_transfer_characteristic_ITU_R_BT_470_6_System_M:
      transfer = QColorSpace::TransferFunction::Gamma;
      gamma = 2.2f;
      break;
    case heif_transfer_characteristic_ITU_R_BT_470_6_System_B_G:
      transfer = QColorSpace::TransferFunction::Gamma;
      gamma = 2.8f;
      break;
    // The BT.709 family and the unspecified: cameras and phones mean the sRGB curve by them
    // (their pictures are viewed on sRGB displays). PQ and HLG have no Qt curve and are shown
    // as if sRGB, too dark or too flat but recognisable.
    default: break;
  }
  const bool srgbPrimaries = nclx.color_primaries == heif_color_primaries_ITU_R_BT_709_5 ||
                             nclx.color_primaries == heif_color_primaries_unspecified;
  if (srgbPrimaries && transfer == QColorSpace::TransferFunction::SRgb) return {};
  if (srgbPrimaries) return QColorSpace(QColorSpace::Primaries::SRgb, transfer, gamma);
  return QColorSpace(QPointF(nclx.color_primary_white_x, nclx.color_primary_white_y),
                     QPointF(nclx.color_primary_red_x, nclx.color_primary_red_y),
                     QPointF(nclx.color_primary_green_x, nclx.color_primary_green_y),
                     QPointF(nclx.color_primary_blue_x, nclx.color_primary_blue_y), transfer, gamma);
}
