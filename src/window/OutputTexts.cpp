/*
 * Returns the auto-save format and printing texts from the "Output" translation context, filling
 * the format or printer name into %1 where a text takes one.
 */
#include "window/OutputTexts.h"

#include <QCoreApplication>

namespace output_texts {

QString autoSaveFormatMenu() { return QCoreApplication::translate("Output", "自動保存の形式(&F)"); }
QString formatInForce(const QString& formatName) {
  return QCoreApplication::translate("Output", "%1形式で自動保存します｡(設定 ▸ 自動保存の形式)").arg(formatName);
}
QString printMenuItem() { return QCoreApplication::translate("Output", "印刷(&P)…"); }
QString printTitle() { return QCoreApplication::translate("Output", "印刷"); }
QString printerFailed(const QString& printerName) {
  return QCoreApplication::translate("Output", "ﾌﾟﾘﾝﾀｰ %1 で印刷できませんでした｡").arg(printerName);
}

}  // namespace output_texts
