/*
 * Writes a JSON record beside each file a sink result lists, replacing any earlier record. A
 * record that fails is reported against its page file and turns the whole outcome to Failed,
 * though the page file itself stays written.
 */
#include "engine/sinks/IndexedSink.h"

#include "engine/run/PageQuestions.h"
#include "engine/sinks/PageIndex.h"
#include "engine/sinks/SinkTexts.h"
#include "platform/FileReplacement.h"

SinkResult IndexedSink::indexed(SinkResult result, PageFiles& files) {
  for (const WrittenFile& file : result.written) {
    const QString indexPath = pageIndexPath(file.path);
    const QByteArray json = pageIndexJson(file);
    if (const QString failure = replaceFile(indexPath, [&](FileSink& sink) { return sink.write(json); }); !failure.isEmpty()) {
      files.questions().saveFailed(file.path, sink_texts::indexNotWritten(indexPath, failure));
      result.outcome = SaveOutcome::Failed;
    }
  }
  return result;
}
