/*
 * Carries a parsed run into the window. Before start-up, presetBatchGrid writes the grid and size
 * into the session settings that start-up reads. After start-up, applyBatchOptions writes the same
 * values into the fields, reads them back to confirm the linked fields kept them, and then sets
 * the format, naming, drop order, automatic saving and output folder. Reading back is what catches
 * a page or cell the fields could not hold.
 */
#include "batch/BatchOverrides.h"

#include "app/Form1.h"
#include "batch/BatchOptions.h"
#include "batch/BatchTexts.h"
#include "layout/PaperSizes.h"
#include "platform/FilePathCommands.h"
#include "output/SaveTarget.h"
#include "platform/NumberText.h"
#include "platform/SettingsStore.h"

#include <QDir>

namespace {

// Indices of the mode list: in 0 the page size drives the cells, in 1 the cells drive the page.
constexpr int kTotalPixelMode = 0;
constexpr int kThumbnailMode = 1;

void writeNumber(TextBox& field, int value) { field.setText(number_text::formatDecimal(value)); }

// A field that does not read as a number counts as 0, which then fails the comparison or the
// empty-cell test.
QSize fieldPair(const TextBox& width, const TextBox& height) {
  return QSize(number_text::readInt32(width.text()).value_or(0), number_text::readInt32(height.text()).value_or(0));
}

// Gives the same shape as --size: QSize(640, 480) becomes "640x480".
QString describe(QSize size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }

// The page design as the run asks for it over the stored one.
void applyDesignOptions(Form1& form, const BatchOptions& options) {
  PageDesign design = form.pageDesign();
  const auto take = [](auto& field, const auto& given) {
    if (given) field = *given;
  };
  take(design.gap, options.gap);
  take(design.margin, options.margin);
  take(design.background, options.background);
  if (options.fill) design.fitting = *options.fill ? PageDesign::Fitting::Fill : PageDesign::Fitting::Fit;
  take(design.caption, options.caption);
  take(design.captionSize, options.captionSize);
  take(design.header, options.header);
  take(design.footer, options.footer);
  take(design.dpi, options.dpi);
  form.setPageDesign(design);
}

}  // namespace

QString applyBatchOptions(Form1& form, const BatchOptions& options) {
  const std::optional<QSize> pageSize = requestedPageSize(options);
  // A given page size means the cells follow it, a given cell size the page: the two modes.
  if (pageSize) form.CmbSettei.setListIndex(kTotalPixelMode);
  // The parser refuses a page size and a cell size together; if both were set, the cell mode
  // written second would win.
  if (options.cellSize) form.CmbSettei.setListIndex(kThumbnailMode);
  if (options.grid) {
    // The grid's width, the column count, goes to textTATE and its height, the row count, to
    // textYOKO, the same mapping presetBatchGrid uses.
    writeNumber(form.textTATE, options.grid->width());
    writeNumber(form.textYOKO, options.grid->height());
  }
  if (options.paper) {
    // Passes 0 when no --dpi was given.
    applyPaper(form, *options.paper, options.dpi.value_or(0));
  } else if (pageSize) {
    writeNumber(form.textSizeX, pageSize->width());
    writeNumber(form.textSizeY, pageSize->height());
  }
  if (options.cellSize) {
    writeNumber(form.textThWidth, options.cellSize->width());
    writeNumber(form.textThHeight, options.cellSize->height());
  }

  // A value the linked fields could not take (a page past 32767 pixels) leaves them unequal.
  const QSize page = fieldPair(form.textSizeX, form.textSizeY);
  const QSize cell = fieldPair(form.textThWidth, form.textThHeight);
  const QSize grid = fieldPair(form.textTATE, form.textYOKO);
  const bool pageFollowsCells = form.CmbSettei.listIndex() != kTotalPixelMode;
  // Each given value must read back unchanged, and in cell mode the page must equal cell times
  // grid. For example, cells of 160x120 in a 4x4 grid must leave the page at 640x480. A cell with
  // a zero side also fails.
  const bool taken = (!pageSize || page == *pageSize) && (!options.cellSize || cell == *options.cellSize) &&
                     (!options.grid || grid == *options.grid) &&
                     (!pageFollowsCells || page == QSize(cell.width() * grid.width(), cell.height() * grid.height())) &&
                     !cell.isEmpty();
  if (!taken)
    return batch_texts::cannotLayOut(describe(page), describe(grid), describe(cell));

  applyDesignOptions(form, options);
  if (options.format) form.chooseAutoSaveFormat(*options.format);
  if (options.quality) form.Slider1.setValue(*options.quality);
  if (options.baseName) form.textFileName.setText(*options.baseName);
  if (options.digits) writeNumber(form.textKetasu, *options.digits);
  if (options.firstPage) writeNumber(form.textPage, *options.firstPage);
  DropOptions drop = form.dropOptions();
  if (options.order) drop.order = *options.order;
  // The switches can only turn a stored option on; leaving a flag out never turns it off.
  drop.reverse = drop.reverse || options.reverse;
  drop.recursive = drop.recursive || options.recursive;
  drop.pageIndex = drop.pageIndex || options.pageIndex;
  form.setDropOptions(drop);
  // Automatic saving is forced on so every page is written without asking. Overwriting follows
  // only --overwrite, whatever was stored.
  form.chkAutoSave.setValue(1);
  form.chkOverWrite.setValue(options.overwrite ? 1 : 0);
  form.textFolder.setText(AddBackslash(QDir::toNativeSeparators(options.outFolder)));
  // Given or stored, a base name with a folder part would put the pages outside the folder.
  if (baseNameHasFolderPart(form.textFileName.text()))
    return batch_texts::baseNameHoldsSeparator(form.textFileName.text(), options.outFolder);
  // An empty result means every value was taken.
  return {};
}

// Writes under the same keys that start-up reads, so start-up works with the run's grid. When both
// sizes are given, the cell mode is written last.
void presetBatchGrid(SettingsStore& session, const BatchOptions& options) {
  const QString app = QString::fromLatin1(kSettingsApp), section = QString::fromLatin1(kSettingsSection);
  const auto preset = [&](const char* key, int value) {
    session.write(app, section, QString::fromLatin1(key), number_text::formatDecimal(value));
  };
  if (options.grid) {
    preset("Tate", options.grid->width());
    preset("Yoko", options.grid->height());
  }
  if (const std::optional<QSize> pageSize = requestedPageSize(options)) {
    preset("Settei", kTotalPixelMode);
    preset("SizeX", pageSize->width());
    preset("SizeY", pageSize->height());
  }
  if (options.cellSize) {
    preset("Settei", kThumbnailMode);
    preset("ThWidth", options.cellSize->width());
    preset("ThHeight", options.cellSize->height());
  }
}
