// Every decoder behind loadPicture, at a cell's size and at full size, with what it promises of
// any file: a picture or a reason, a picture no smaller than where it is drawn, and the same
// natural size however far it is reduced.
#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "loader/LoadedPicture.h"
#include "loader/LoaderInput.h"

#include "platform/ImageLoader.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Smaller than the seeds' pictures, so the reduced decodes (a JPEG's DCT scale, a HEIF's
// thumbnail) run.
constexpr QSize kCell(48, 32);

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  startQtAsTheBatchDoes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("input.") + loader_input::suffixOf(data[0]));
  writeInput(path, data + 1, size - 1);
  const DrawArea cell(kCell, loader_input::coversOf(data[0]));
  const LoadResult reduced = loadPicture(path, cell);
  checkLoaded(reduced, cell);
  const LoadResult full = loadPicture(path);
  checkLoaded(full, {});
  if (reduced.ok() && full.ok())
    fuzzCheck(reduced.picture.natural == full.picture.natural, "the natural size does not depend on the reduction");
  QFile::remove(path);
  return 0;
}
