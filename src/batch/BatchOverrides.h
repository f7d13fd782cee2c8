#pragma once

#include <QString>

class Form1;
class SettingsStore;
struct BatchOptions;

// Writes a run's options into the window's fields after start-up, as typing them would, so the
// drop that follows reads them like any other: the mode that the given size names, the grid,
// format, naming, automatic saving, and the output folder that every page goes to. Empty when
// every value was taken; otherwise why the page cannot be laid out as asked, or why its base name
// (given or stored) cannot be used.
QString applyBatchOptions(Form1& form, const BatchOptions& options);

// Puts the run's grid values into the settings the start-up reads, so the start-up judges the
// grid the run asks for rather than a stored one the options replace.
void presetBatchGrid(SettingsStore& session, const BatchOptions& options);
