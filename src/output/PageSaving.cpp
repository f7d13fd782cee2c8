#include "app/Form1.h"

// Placeholder until page saving lands.
QString Form1::MakeSaveName(const std::int16_t&) const { return {}; }
Form1::SaveOutcome Form1::btnBMP_Click() { return SaveOutcome::Failed; }
Form1::SaveOutcome Form1::btnJPG_Click() { return SaveOutcome::Failed; }
void Form1::btnReset_Click() {}
void Form1::BtnAllReset_Click() {}
