#pragma once

#include <QString>

class Form1;
struct BatchOptions;

// Writes a run's options into the window's fields after start-up, as typing them would, so the
// drop that follows reads them like any other: the mode that the given size names, the grid,
// format, naming, automatic saving, and the output folder that every page goes to. Empty when
// every value was taken; otherwise why the page cannot be laid out as asked.
QString applyBatchOptions(Form1& form, const BatchOptions& options);
