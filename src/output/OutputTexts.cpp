/*
 * Builds the output messages and menu texts through QCoreApplication::translate in the "Output"
 * context, so a loaded translation replaces the source text; %1 takes the format or printer name.
 */
#include "output/OutputTexts.h"

#include <QCoreApplication>

namespace output_texts {

QString noWriterFor(const QString& formatName) {
  return QCoreApplication::translate("Output", "%1形式で書き込む機能がありません｡(Qt の画像形式ﾌﾟﾗｸﾞｲﾝ qt6-image-formats-plugins が必要です)")
      .arg(formatName);
}

QString autoSaveFormatMenu() { return QCoreApplication::translate("Output", "自動保存の形式(&F)"); }
QString printMenuItem() { return QCoreApplication::translate("Output", "印刷(&P)…"); }
QString printTitle() { return QCoreApplication::translate("Output", "印刷"); }
QString printerFailed(const QString& printerName) {
  return QCoreApplication::translate("Output", "ﾌﾟﾘﾝﾀｰ %1 で印刷できませんでした｡").arg(printerName);
}

}  // namespace output_texts
