#ifdef PIXQUILT_WIDGET_TESTS
#include <QApplication>
#else
#include <QGuiApplication>
#endif

#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef PIXQUILT_BATCH_TESTS
#include "platform/Language.h"
#endif

// gtest first, so that listing the tests (CTest's discovery) needs no display; then the
// application object image plugins and fonts rely on.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  // What the program keeps beside its settings (the kept page, a watch's journal) goes into a
  // folder of the test process's own, never the user's.
  const QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
#ifdef PIXQUILT_WIDGET_TESTS
  QApplication app(argc, argv);
#else
  QGuiApplication app(argc, argv);
#endif
#ifdef PIXQUILT_BATCH_TESTS
  installLanguage(Language::English);  // the command line's language, as the program sets it
#endif
  return RUN_ALL_TESTS();
}
