#include "window/Form1.h"

// Index 0 is total-pixel mode; every other value, no selection included, is thumbnail mode.
void Form1::CmbSettei_Click() { EnableModeFields(CmbSettei.listIndex() == 0); }

void Form1::EnableModeFields(bool sizePairEditable) {
  textThWidth.setEnabled(!sizePairEditable);
  textThHeight.setEnabled(!sizePairEditable);
  UDthWidth.setEnabled(!sizePairEditable);
  UDthHeight.setEnabled(!sizePairEditable);
  textSizeX.setEnabled(sizePairEditable);
  textSizeY.setEnabled(sizePairEditable);
  UDsizeX.setEnabled(sizePairEditable);
  UDsizeY.setEnabled(sizePairEditable);
}
