/*
 * Turns taken-up pages into lines for the user: one per file written with its page count, one
 * naming the carried-on pages' first and last numbers, and one per file passed over.
 */
#include "engine/sinks/LeftOverNotes.h"

#include "engine/sinks/SinkTexts.h"

QStringList leftOverNotes(const LeftOverPages& pages) {
  QStringList notes;
  for (const WrittenFile& file : pages.result.written)
    notes << sink_texts::leftOverPagesWritten(file.path, int(file.pages.size()));
  if (!pages.carriedOn.isEmpty())
    notes << sink_texts::leftOverPagesCarriedOn(int(pages.carriedOn.size()), pages.carriedOn.first(), pages.carriedOn.last());
  for (const PassedOver& passed : pages.passedOver) notes << sink_texts::leftOverPagePassedOver(passed.path, passed.reason);
  return notes;
}
