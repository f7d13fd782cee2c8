#pragma once

#include "engine/options/PageOptions.h"
#include "engine/page/PageGeometry.h"
#include "engine/run/PageRun.h"
#include "engine/sinks/PageFiles.h"
#include "engine/sinks/PageFormat.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

class SettingsStore;
struct BatchOptions;

// Everything a run without a window lays out and writes its pages by: the user's stored settings,
// read once as the window reads them at its start, with what the command line gives over them.
struct BatchSetup {
  QSize page;
  page_geometry::PageFrame frame;
  PageOptions options;
  PageNaming naming;
  SinkChoice sink;
  PageRun::Settings run;
  // Stored values the options could not take ("Gap=1e9"): their defaults are used.
  QStringList refusedSettings;
};

// The setup, or why the run cannot start and with which exit status.
struct BatchSetupRead {
  std::optional<BatchSetup> setup;
  QString problem;
  int exitStatus = 0;
};
BatchSetupRead readBatchSetup(SettingsStore& stored, const BatchOptions& options);
