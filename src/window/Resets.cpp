#include "window/Form1.h"

// Restarts the page numbering only: the canvas and the cells already filled stay.
void Form1::btnReset_Click() { textPage.setText(QStringLiteral("1")); }

// Throws away the page being built. The page number, the grid and the save buttons stay as they
// are, so a save right after it writes a page of background only.
void Form1::BtnAllReset_Click() {
  PicThumDest.clearPicture();
  Image2.setPicture(&PicThumDest);
  CellCount = 0;
  frmSettei.setEnabled(!watching_);
  emit events.pageDiscarded();
}
