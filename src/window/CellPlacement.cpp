#include "window/Form1.h"

#include "engine/page/DesignedFrame.h"
#include "platform/NumberText.h"

// A file that cannot be loaded leaves the cell free and gives its reason; a picture read only in
// part (a truncated file) is placed, with the reason it may be incomplete.
Form1::Placement Form1::placeImageInCell(const PictureFile& file, std::int16_t cellIndex) {
  composer_.lay(pageFrame(), pageDesign_);
  const Placement placement = composer_.place(file, cellIndex, number_text::readInt16(textPage.text()).value_or(1));
  if (placement.placed) Image2.setPicture(&PicThumDest);
  return placement;
}

std::int16_t Form1::PutImageInCell(const QString& fileName, const std::int16_t& cellIndex) {
  return placeImageInCell(fileName, cellIndex).placed ? 0 : 1;
}

// A corner that cannot be computed (a column or row count of 0, an unreadable field) is 0.
std::int32_t Form1::CellLeft(std::int16_t cellIndex) const { return page_geometry::cellRect(pageFrame(), cellIndex).left(); }

std::int32_t Form1::CellTop(std::int16_t cellIndex) const { return page_geometry::cellRect(pageFrame(), cellIndex).top(); }

page_geometry::PageFrame Form1::pageFrame() const {
  const auto whole = [](const TextBox& field) { return number_text::readInt32(field.text()).value_or(0); };
  const auto count = [](const TextBox& field) { return int(number_text::readInt16(field.text()).value_or(0)); };
  return designedFrame(pageDesign_, QSize(whole(textSizeX), whole(textSizeY)), count(textTATE), count(textYOKO),
                       QSize(whole(textThWidth), whole(textThHeight)));
}
