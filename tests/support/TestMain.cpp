#ifdef PIXQUILT_WIDGET_TESTS
#include <QApplication>
#else
#include <QGuiApplication>
#endif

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
