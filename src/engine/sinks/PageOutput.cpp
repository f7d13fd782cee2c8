/*
 * Keeps one sink, rebuilt only when a choice differs in format, streaming or indexing, and
 * otherwise made on first use.
 */
#include "engine/sinks/PageOutput.h"

void PageOutput::choose(const SinkChoice& choice) {
  if (sink_ && choice.format == choice_.format && choice.streamed == choice_.streamed && choice.indexed == choice_.indexed)
    return;
  choice_ = choice;
  sink_ = makePageSink(choice);
}

PageSink& PageOutput::sink() {
  if (!sink_) sink_ = makePageSink(choice_);
  return *sink_;
}
