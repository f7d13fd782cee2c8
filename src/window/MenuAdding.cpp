#include "window/Form1.h"
#include "window/MenuTexts.h"
#include "engine/feeds/DroppedFiles.h"
#include "window/UiServices.h"

#include <QDir>

// Nothing is asked while a drop runs: what is chosen would be refused as a second drop is.
void Form1::mnuAddFiles_Click() {
  if (busy_ || unloaded_) return;
  const QStringList files =
      ui_.chooseFiles(menu_texts::choosePictures(), QDir::fromNativeSeparators(textFolder.text()),
                      {menu_texts::pictureFilter(imageNamePatterns()), menu_texts::allFilesFilter()});
  if (!files.isEmpty()) Image2_OLEDragDrop(files, true);
}

void Form1::mnuAddFolder_Click() {
  if (busy_ || unloaded_) return;
  const QString folder = ui_.chooseFolder(menu_texts::chooseFolder(), QDir::fromNativeSeparators(textFolder.text()));
  if (!folder.isEmpty()) Image2_OLEDragDrop({folder}, true);
}
