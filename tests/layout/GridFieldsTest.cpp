/*
 * Each case stores seven setting texts, loads the form from them, and writes the same six texts
 * into a GridFields, which is then given whatever mode the form's combo box settled on. Optional
 * typed edits then go to both sides in the same order, and the six texts and the mode are
 * compared.
 */
#include "support/FormFixture.h"

#include "engine/page/GridFields.h"

// A run without a window reads its stored grid through GridFields, the window through its field
// handlers: for any stored texts, sensible or not, both must end with the same six fields, or the
// two front ends would lay out different pages from the same settings.

namespace {

// The texts stay raw, as stored, so junk such as "abc", "-3" or "1e2" reaches both readers
// unparsed.
struct StoredGrid {
  const char* name;
  const char* sizeY;
  const char* sizeX;
  const char* rows;
  const char* columns;
  const char* cellHeight;
  const char* cellWidth;
  const char* mode;
  // What the command line then types, in its order (empty: nothing): mode, columns, rows, size, cell.
  int typedMode = -2;
  // Pairs are typed as "AxB": A goes to columns, page width or cell width, and B to rows, page
  // height or cell height.
  const char* typedColumns = "";
  const char* typedSize = "";
  const char* typedCell = "";
};

class GridFieldsAsTheWindowLoads : public FormFixture, public ::testing::WithParamInterface<StoredGrid> {};

using Field = GridFields::Field;

}  // namespace

TEST_P(GridFieldsAsTheWindowLoads, EndWithTheFieldsTheWindowHas) {
  const StoredGrid& g = GetParam();
  store("SizeY", QString::fromUtf8(g.sizeY));
  store("SizeX", QString::fromUtf8(g.sizeX));
  store("Yoko", QString::fromUtf8(g.rows));
  store("Tate", QString::fromUtf8(g.columns));
  store("ThHeight", QString::fromUtf8(g.cellHeight));
  store("ThWidth", QString::fromUtf8(g.cellWidth));
  store("Settei", QString::fromUtf8(g.mode));
  load();

  GridFields fields;
  fields.write(Field::SizeY, QString::fromUtf8(g.sizeY));
  fields.write(Field::SizeX, QString::fromUtf8(g.sizeX));
  fields.write(Field::Rows, QString::fromUtf8(g.rows));
  fields.write(Field::Columns, QString::fromUtf8(g.columns));
  fields.write(Field::CellHeight, QString::fromUtf8(g.cellHeight));
  fields.write(Field::CellWidth, QString::fromUtf8(g.cellWidth));
  // GridFields is given the form's resolved mode and not the stored text, so a stored 7 starts
  // both sides from the same mode.
  fields.setMode(form->CmbSettei.listIndex());

  // -2 means that no mode is typed.
  if (g.typedMode != -2) {
    form->CmbSettei.setListIndex(g.typedMode);
    fields.setMode(g.typedMode);
  }
  // Splits the pair at the x and writes each half to the text box and then to the matching field.
  // An empty text skips the pair.
  const auto typePair = [&](const char* text, TextBox& first, TextBox& second, Field a, Field b) {
    if (!*text) return;
    const QStringList parts = QString::fromUtf8(text).split(u'x');
    first.setText(parts[0]);
    second.setText(parts[1]);
    fields.write(a, parts[0]);
    fields.write(b, parts[1]);
  };
  // The order is fixed because writing one field can change others, so both sides must see the
  // same sequence.
  typePair(g.typedColumns, form->textTATE, form->textYOKO, Field::Columns, Field::Rows);
  typePair(g.typedSize, form->textSizeX, form->textSizeY, Field::SizeX, Field::SizeY);
  typePair(g.typedCell, form->textThWidth, form->textThHeight, Field::CellWidth, Field::CellHeight);

  // Texts are compared rather than numbers, so rounding and formatting must agree as well.
  EXPECT_EQ(fields.text(Field::SizeX), form->textSizeX.text());
  EXPECT_EQ(fields.text(Field::SizeY), form->textSizeY.text());
  EXPECT_EQ(fields.text(Field::CellWidth), form->textThWidth.text());
  EXPECT_EQ(fields.text(Field::CellHeight), form->textThHeight.text());
  EXPECT_EQ(fields.text(Field::Columns), form->textTATE.text());
  EXPECT_EQ(fields.text(Field::Rows), form->textYOKO.text());
  EXPECT_EQ(fields.mode(), form->CmbSettei.listIndex());
}

// ProductsPastSixteenBits multiplies to 300 x 320 = 96,000 and 300 x 240 = 72,000, both beyond
// 65,535. CellsThatDisagreeWithThePage stores a 1000 x 1000 page whose 3 x 3 cells of 320 x 240 do
// not add up to it.
INSTANTIATE_TEST_SUITE_P(
    Stored, GridFieldsAsTheWindowLoads,
    ::testing::Values(
        StoredGrid{"Defaults", "480", "640", "2", "2", "240", "320", "0"},
        StoredGrid{"CellsThatDisagreeWithThePage", "1000", "1000", "3", "3", "240", "320", "0"},
        StoredGrid{"CellMode", "480", "640", "4", "5", "100", "90", "1"},
        StoredGrid{"FractionsAndJunk", "47.5", "abc", "2.5", "0", "-3", "1e2", "1"},
        StoredGrid{"ProductsPastSixteenBits", "480", "640", "300", "300", "240", "320", "0"},
        StoredGrid{"UnknownMode", "480", "640", "2", "2", "240", "320", "7"},
        StoredGrid{"GridTypedInPageMode", "480", "640", "2", "2", "240", "320", "0", 0, "3x3"},
        StoredGrid{"PageTypedWithGrid", "480", "640", "2", "2", "240", "320", "1", 0, "3x3", "1000x800"},
        StoredGrid{"CellTypedInCellMode", "480", "640", "2", "2", "240", "320", "0", 1, "4x2", "", "150x100"},
        StoredGrid{"PageTooLargeForTheCells", "480", "640", "2", "2", "240", "320", "0", 0, "1x1", "32767x32767"}),
    [](const ::testing::TestParamInfo<StoredGrid>& info) { return std::string(info.param.name); });
