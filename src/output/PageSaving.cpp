#include "app/Form1.h"

// Placeholder until page saving lands.
QString Form1::MakeSaveName(const std::int16_t&) const { return {}; }
bool Form1::btnBMP_Click() { return false; }
bool Form1::btnJPG_Click() { return false; }
void Form1::btnReset_Click() {}
void Form1::BtnAllReset_Click() {}
