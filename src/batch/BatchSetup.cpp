/*
 * Builds the setup for a windowless run by replaying the window's start. Stored options are
 * loaded, the command line's values are laid over them, the stored grid fields are filled and the
 * requested sizes are typed in. The result is then checked before any picture is read. A failed
 * check returns a problem text and an exit status instead of a setup: kUsage for a request that
 * cannot be laid out, kStopped for a grid or canvas past its limits.
 */
#include "batch/BatchSetup.h"

#include "batch/BatchOptions.h"
#include "batch/BatchTexts.h"
#include "engine/compose/DesignTexts.h"
#include "engine/compose/TextFonts.h"
#include "engine/options/OptionSchema.h"
#include "engine/options/WindowSettingKeys.h"
#include "engine/page/DesignLengths.h"
#include "engine/page/DesignRoom.h"
#include "engine/page/DesignedFrame.h"
#include "engine/page/GridFields.h"
#include "engine/page/GridGeometry.h"
#include "engine/page/GridTexts.h"
#include "engine/page/PaperSizes.h"
#include "engine/sinks/SaveTarget.h"
#include "engine/sinks/SinkTexts.h"
#include "platform/FilePathCommands.h"
#include "platform/NumberText.h"
#include "platform/SettingsStore.h"

#include <QDir>

namespace {

using Field = GridFields::Field;

// In mode 0 the page size is given in pixels. In every other mode takenAsAsked requires the page
// to equal cell times grid.
constexpr int kTotalPixelMode = 0;
constexpr int kThumbnailMode = 1;

QString storedText(SettingsStore& settings, const WindowSettingKey& key) {
  return settings.read(QString::fromLatin1(kSettingsApp), QString::fromLatin1(kSettingsSection), QString::fromLatin1(key.key),
                       QString::fromLatin1(key.defaultText));
}

// A stored number the window's control cannot take falls back to the key's default.
int storedNumber(SettingsStore& settings, const WindowSettingKey& key, int low, int high) {
  // Parsed as a 16-bit number, so "40000" or "abc" takes the default just as an out-of-range value
  // does; for example, a stored JpegVal of 150 with range 0..100 gives the default.
  const auto value = number_text::readInt16(storedText(settings, key));
  if (!value || *value < low || *value > high) return QString::fromLatin1(key.defaultText).toInt();
  return *value;
}

QString number(int value) { return number_text::formatDecimal(value); }

// Gives "800x600", or "?" when a field held no readable size, for the cannot-lay-out message.
QString describe(const std::optional<QSize>& size) {
  return size ? QStringLiteral("%1x%2").arg(size->width()).arg(size->height()) : QStringLiteral("?");
}

// The grid as the window has it after its start: the stored fields written in the order it loads
// them, each field's rule running, the mode selected last.
GridFields storedGrid(SettingsStore& settings) {
  GridFields fields;
  // Each write runs that field's rule, which may change linked fields, so reordering these writes
  // can change which stored values survive.
  fields.write(Field::SizeY, storedText(settings, window_settings::SizeY));
  fields.write(Field::SizeX, storedText(settings, window_settings::SizeX));
  fields.write(Field::Rows, storedText(settings, window_settings::Yoko));
  fields.write(Field::Columns, storedText(settings, window_settings::Tate));
  fields.write(Field::CellHeight, storedText(settings, window_settings::ThHeight));
  fields.write(Field::CellWidth, storedText(settings, window_settings::ThWidth));
  fields.setMode(storedNumber(settings, window_settings::Settei, -1, 1));
  return fields;
}

// The sizes the command line asks for, typed into the fields as a user would type them.
void typeRequested(GridFields& fields, const BatchOptions& options, PageDesign& design) {
  // The mode is chosen before any size is written, so the writes below run under the requested
  // mode; with neither a page size nor a cell size, the stored mode stays.
  const std::optional<QSize> pageSize = requestedPageSize(options);
  if (pageSize) fields.setMode(kTotalPixelMode);
  if (options.cellSize) fields.setMode(kThumbnailMode);
  if (options.grid) {
    fields.write(Field::Columns, number(options.grid->width()));
    fields.write(Field::Rows, number(options.grid->height()));
  }
  if (pageSize) {
    fields.write(Field::SizeX, number(pageSize->width()));
    fields.write(Field::SizeY, number(pageSize->height()));
  }
  // A paper brings a resolution along: --dpi if given, otherwise paper_sizes::kDefaultDpi.
  if (options.paper) {
    design.paper = *options.paper;
    design.dpi = options.dpi.value_or(paper_sizes::kDefaultDpi);
  }
  if (options.cellSize) {
    fields.write(Field::CellWidth, number(options.cellSize->width()));
    fields.write(Field::CellHeight, number(options.cellSize->height()));
  }
}

// A value the linked fields could not take (a page past 32767 pixels) leaves them unequal.
bool takenAsAsked(const GridFields& fields, const BatchOptions& options) {
  const std::optional<QSize> pageSize = requestedPageSize(options);
  const auto page = fields.page(), cell = fields.cell(), grid = fields.grid();
  if (!page || !cell || !grid || cell->isEmpty()) return false;
  // Example for the cell-driven mode: a cell of 160x120 in a 5x4 grid must give a page of exactly
  // 800x480. In mode 0 the page is not compared with that product.
  const bool pageFollowsCells = fields.mode() != kTotalPixelMode;
  return (!pageSize || *page == *pageSize) && (!options.cellSize || *cell == *options.cellSize) &&
         (!options.grid || *grid == *options.grid) &&
         (!pageFollowsCells || *page == QSize(cell->width() * grid->width(), cell->height() * grid->height()));
}

PageOptions pageOptionsOf(SettingsStore& settings, const BatchOptions& options, QStringList& refused) {
  PageOptions page;
  // The command-line values are laid over the stored ones afterwards, so they win.
  refused = loadOptions(settings, page).refused;
  for (const BatchOptions::OptionValue& given : options.pageOptions) given.row->take(page, given.text);
  if (options.dpi) page.design.dpi = *options.dpi;
  if (options.format) page.formatBeyondButtons = optionButtonOf(*options.format) ? std::nullopt : options.format;
  if (options.order) page.drop.order = *options.order;
  // Flags only add: a stored reverse, recursive or page-index setting stays on, and the command
  // line cannot turn it off.
  page.drop.reverse = page.drop.reverse || options.reverse;
  page.drop.recursive = page.drop.recursive || options.recursive;
  page.drop.pageIndex = page.drop.pageIndex || options.pageIndex;
  return page;
}

// Precedence: the given format, then a stored format beyond the buttons, then the stored SaveMode
// button read as 0 or 1.
PageFormat formatOf(SettingsStore& settings, const BatchOptions& options, const PageOptions& page) {
  if (options.format) return *options.format;
  if (page.formatBeyondButtons) return *page.formatBeyondButtons;
  return formatOfOptionButton(storedNumber(settings, window_settings::SaveMode, 0, 1));
}

// The digit field keeps 1..5, the name field something.
PageNaming namingOf(SettingsStore& settings, const BatchOptions& options) {
  PageNaming naming;
  // value_or evaluates its argument first, so the stored file name is read even when a name is
  // given.
  naming.baseName = options.baseName.value_or(storedText(settings, window_settings::FileName));
  if (naming.baseName.isEmpty()) naming.baseName = QStringLiteral("quiltra");
  // A given digit count is formatted and read back, so it passes the same 16-bit parse as a stored
  // one.
  const auto digits = number_text::readInt16(options.digits ? number(*options.digits) : storedText(settings, window_settings::Ketasu));
  // Clamped to 1..5: 0 or unreadable text gives 1, 9 gives 5, and 3 stays 3.
  naming.digits = !digits || *digits < 1 ? 1 : std::min<int>(*digits, 5);
  naming.overwrite = options.overwrite;
  naming.folder = AddBackslash(QDir::toNativeSeparators(options.outFolder));
  return naming;
}

}  // namespace

BatchSetupRead readBatchSetup(SettingsStore& settings, const BatchOptions& options) {
  BatchSetup setup;
  // Options come first because typeRequested writes the paper and resolution into
  // setup.options.design.
  setup.options = pageOptionsOf(settings, options, setup.refusedSettings);
  GridFields fields = storedGrid(settings);
  typeRequested(fields, options, setup.options.design);
  // Lengths in real units need the resolution, which the paper may have brought only now.
  if (const QString unresolved = design_lengths::resolve(setup.options.design); !unresolved.isEmpty())
    return {std::nullopt, unresolved, batch_exit::kUsage};
  // A false result also covers a missing page, cell or grid, so the values are present when
  // dereferenced below.
  if (!takenAsAsked(fields, options))
    return {std::nullopt, batch_texts::cannotLayOut(describe(fields.page()), describe(fields.grid()), describe(fields.cell())),
            batch_exit::kUsage};
  const QSize page = *fields.page(), grid = *fields.grid();
  // A page with no pixels, or a grid without a cell, lays out nothing: said before any work.
  if (page.isEmpty() || grid.isEmpty())
    return {std::nullopt, batch_texts::cannotLayOut(describe(page), describe(grid), describe(fields.cell())), batch_exit::kUsage};
  // Example: a 200x200 grid gives 40000 cells and is refused, while 181x181 gives 32761 and
  // passes.
  const std::int32_t cells = std::int32_t(grid.width()) * grid.height();
  if (cells > 32767) return {std::nullopt, grid_texts::tooManyCells(grid.height(), grid.width()), batch_exit::kStopped};
  // Widened to 64 bits before multiplying, so the pixel count is compared with the budget without
  // overflow.
  if (std::int64_t(page.width()) * page.height() > grid_geometry::kCanvasPixelBudget)
    return {std::nullopt, grid_texts::canvasTooLarge(page.width(), page.height(), grid_geometry::kCanvasPixelBudget),
            batch_exit::kStopped};

  setup.naming = namingOf(settings, options);
  // Given or stored, a base name with a folder part would put the pages outside the folder.
  if (baseNameHasFolderPart(setup.naming.baseName))
    return {std::nullopt, batch_texts::baseNameHoldsSeparator(setup.naming.baseName, options.outFolder), batch_exit::kUsage};
  if (baseNameIsAFolderName(setup.naming.baseName))
    return {std::nullopt, sink_texts::baseNameIsAFolderName(setup.naming.baseName), batch_exit::kUsage};
  setup.page = page;
  setup.frame = designedFrame(setup.options.design, page, grid.width(), grid.height(), *fields.cell());
  if (const QString noRoom = design_room::problem(setup.options.design, setup.frame, optionRow("Gap")->maximum); !noRoom.isEmpty())
    return {std::nullopt, noRoom, batch_exit::kUsage};
  // The font is checked only when drawsTexts says the design draws texts, so an unknown font does
  // not stop a design without texts.
  if (drawsTexts(setup.options.design, 0))
    if (const QString unknown = fontProblem(setup.options.design.font); !unknown.isEmpty())
      return {std::nullopt, unknown, batch_exit::kUsage};
  const PageFormat format = formatOf(settings, options, setup.options);
  // The sink's second flag is set only for JPEG pages.
  setup.sink = {format, format == PageFormat::Jpeg, setup.options.drop.pageIndex};
  setup.run.cellsPerPage = cells;
  setup.run.firstPage = std::int16_t(options.firstPage.value_or(1));
  // As with the name, the stored JpegVal is read even when a quality is given.
  setup.run.quality = options.quality.value_or(storedNumber(settings, window_settings::JpegVal, 0, 100));
  // Success carries the setup with an empty problem and exit status 0.
  return {setup, {}, 0};
}
