#pragma once

#include <QString>

// The shared test image corpus beside the repository, or empty when it is not there.
QString corpusFolder();

// Skips the calling test with a clear message when the corpus is absent.
#define PIXQUILT_REQUIRE_CORPUS()                                                              \
  do {                                                                                         \
    if (corpusFolder().isEmpty()) GTEST_SKIP() << "image corpus not found beside the repository (../shared/corpus)"; \
  } while (0)
