/*
 * Starts the window program: it parses the command line for help, version and files, builds the
 * form over Qt services, shows the main window, and then hands it the files as if they had been
 * dropped.
 */
#include "app/Form1.h"
#include "compose/PictureSource.h"
#include "platform/SettingsStore.h"
#include "qt/ApplicationSetup.h"
#include "qt/MainWindow.h"
#include "qt/OpenWithFiles.h"
#include "qt/QtUiServices.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  setUpApplication(app);

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Merges many image files into pages of thumbnails."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("Pictures or folders to place, as if dropped."),
                               QStringLiteral("[FILE|FOLDER...]"));
  parser.process(app);

  QtUiServices ui;
  QtSettingsStore settings;
  DirectPictureSource pictures;
  Form1 form(ui, settings, pictures);
  form.Form_Load();
  MainWindow window(form);
  // The owner can only be set once the window exists, so that message boxes and choosers open over
  // it.
  ui.setOwner(&window);
  window.show();
  dropFilesAfterStartUp(window, parser.positionalArguments());
  return app.exec();
}
