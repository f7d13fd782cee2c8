#include "platform/ApplicationIdentity.h"
#include "window/Form1.h"
#include "platform/Language.h"
#include "engine/run/PageState.h"
#include "window/LanguageChoice.h"
#include "batch/BatchMain.h"
#include "batch/BatchOptions.h"
#include "window/PageResume.h"
#include "platform/StopSignals.h"
#include "engine/compose/PrefetchingPictureSource.h"
#include "platform/NativePath.h"
#include "platform/SettingsStore.h"
#include "qt/ApplicationSetup.h"
#include "qt/MainWindow.h"
#include "qt/OpenWithFiles.h"
#include "qt/QtUiServices.h"
#include "qt/WindowCommandLine.h"

#include <QApplication>
#include <QGuiApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <optional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Help and the version are answered before any application object exists, without a window, so
// they work where there is no display. Everything else waits for the QApplication, which takes its
// own options (-platform, -style) out of the arguments first.
bool asksForHelpOrVersion(const QStringList& arguments) {
  QCommandLineParser parser;
  describeWindowCommandLine(parser);
  parser.parse(arguments);  // a mistake here may be an option of QApplication's
  return parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")) ||
         parser.isSet(QStringLiteral("version"));
}

// The window: the files named on the command line are dropped onto it once it is up.
// The language is the one --lang names, else the stored one; a choice made with --lang or from the
// menu is kept.
int windowMain(int argc, char** argv, std::optional<Language> asked) {
  StopSignals::holdUntilTaken();
  QApplication app(argc, argv);
  QtSettingsStore settings;
  const LanguageSetting stored = readLanguageSetting(settings);
  settings.finish();
  const Language language = asked.value_or(stored.language);
  setUpApplication(app, language);
  QCommandLineParser parser;
  describeWindowCommandLine(parser);
  parser.process(app);

  QtUiServices ui;
  PrefetchingPictureSource pictures(QThread::idealThreadCount());
  Form1 form(ui, settings, pictures);
  form.Form_Load();
  // The page left partly filled when the window last closed carries on; the reset forgets it.
  const QString keptPage = pageStatePath();
  resumeKeptPage(form, keptPage);
  QObject::connect(&form.events, &WindowEvents::pageDiscarded, [&keptPage] { forgetPageState(keptPage); });
  LanguageChoice languageChoice(settings, ui, language, stored.stored);
  MainWindow window(form, languageChoice);
  ui.setOwner(&window);
  window.show();
  // A log-out or a service manager ends the program with a signal: it closes as the close box
  // does, so the settings and the page being built are kept.
  const StopSignals closeOnSignal([&window] { window.close(); });
  dropFilesAfterStartUp(window, ui, parser.positionalArguments());
  if (parser.isSet(QStringLiteral("watch"))) {
    const QString folder = QDir(QDir::currentPath()).absoluteFilePath(parser.value(QStringLiteral("watch")));
    QTimer::singleShot(0, &window, [&window, folder] { window.watchFolder(folder); });
  }
  const int status = app.exec();
  if (const QString problem = keepPageForNextStart(form, keptPage); !problem.isEmpty())
    std::fprintf(stderr, "pixquilt: %s: %s\n", keptPage.toLocal8Bit().constData(), problem.toLocal8Bit().constData());
  languageChoice.store();
  return status;
}

// Every file needs the same few buffers again: libjpeg's coefficient arrays (tens of megabytes for
// a large progressive photo), the reduced decode, the fitted cell. Handed back to the kernel when
// they are freed, as glibc does with large blocks by default, they come back as fresh pages that
// the kernel must zero and fault in one by one; kept in the heap, they are reused as they are.
// Every block comes from the one heap, never from a mapping of its own: a mapping is handed back
// at once, and a heap split between blocks that are mapped and blocks that are not holds the
// freed ones of both kinds. One heap for every thread: the workers take turns on the largest
// decodes, so one set of buffers serves them all, where a heap per thread would each hold a set
// of its own. What stays free after a drop is handed back when the drop ends.
void reuseBuffersFromFileToFile() {
#ifdef __GLIBC__
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
  mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  reuseBuffersFromFileToFile();
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << native_path::decode(argv[i]);
  const bool batch = asksForBatch(arguments);
  const std::optional<QString> asked = languageAsked(arguments);
  const std::optional<Language> language = languageFromCode(asked.value_or(QString()));  // none when not asked
  const bool unknownLanguage = asked && !language;
  if (!batch && !unknownLanguage && !asksForHelpOrVersion(arguments)) return windowMain(argc, argv, language);
  // No widgets and no display: the run and the answers work the same on a server or in a script.
  // Text on the pages needs fonts, which come with a GUI application; on the offscreen platform it
  // needs no display either. Every other run keeps the plain application, and with it the very
  // pages it has always written (a page's pixels per metre follow the application's screen).
  const bool fonts = batch && batchNeedsFonts(arguments);
  if (fonts) qputenv("QT_QPA_PLATFORM", "offscreen");
  const std::unique_ptr<QCoreApplication> app =
      fonts ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
  setApplicationIdentity();
  // The command line speaks English unless asked otherwise, and its texts are made only from here
  // on, in that language; a wrong --lang is a usage error.
  installLanguage(language.value_or(Language::English));
  if (batch) return batchMain(arguments);  // as given: Qt's own decoding loses names that are not UTF-8
  if (unknownLanguage) {
    std::fprintf(stderr, "pixquilt: %s\n", unknownWindowLanguage(*asked).toLocal8Bit().constData());
    return 64;
  }
  QCommandLineParser parser;
  describeWindowCommandLine(parser);
  parser.process(*app);  // prints the help or the version, and exits
  return 0;
}
