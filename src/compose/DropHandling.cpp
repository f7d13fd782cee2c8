#include "app/Form1.h"

// Placeholder until drop handling lands.
bool Form1::Image2_OLEDragOver(const QStringList&, bool offersFileList) const { return offersFileList && !busy_; }
void Form1::Image2_OLEDragDrop(const QStringList&, bool) {}
void Form1::btnCancel_Click() { CancelRequested = true; }
void Form1::SetBusy(const bool&) {}
Form1::SaveOutcome Form1::AutoSavePage() { return SaveOutcome::Failed; }
