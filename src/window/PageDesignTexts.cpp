/*
 * Returns the page-design dialog's labels, hints and error messages from the "PageDesign"
 * translation context. Each message fills its placeholders with arg in order, so %1 gets the first
 * argument.
 */
#include "window/PageDesignTexts.h"

#include <QCoreApplication>

namespace page_design_texts {

QString title() { return QCoreApplication::translate("PageDesign", "ページの詳細設定"); }

QString arrangementGroup() { return QCoreApplication::translate("PageDesign", "配置"); }
QString gap() { return QCoreApplication::translate("PageDesign", "間隔(&G)"); }
QString margin() { return QCoreApplication::translate("PageDesign", "余白(&M)"); }
QString background() { return QCoreApplication::translate("PageDesign", "背景色(&B)"); }
QString chooseColour() { return QCoreApplication::translate("PageDesign", "色を選ぶ(&K)…"); }
QString fit() { return QCoreApplication::translate("PageDesign", "画像全体を収める(&T)"); }
QString fill() { return QCoreApplication::translate("PageDesign", "枠いっぱいに切り抜く(&I)"); }

QString textGroup() { return QCoreApplication::translate("PageDesign", "文字"); }
QString caption() { return QCoreApplication::translate("PageDesign", "キャプション(&C)"); }
QString captionSize() { return QCoreApplication::translate("PageDesign", "文字の大きさ(&Z)"); }
QString header() { return QCoreApplication::translate("PageDesign", "ヘッダー(&E)"); }
QString footer() { return QCoreApplication::translate("PageDesign", "フッター(&O)"); }
// One string with embedded newlines, so it shows as five lines. The brace tokens sit inside the
// translatable text, and a translation has to keep them unchanged for the hint to stay right.
QString tokenHint() {
  return QCoreApplication::translate("PageDesign",
                                     "{name} ファイル名　{stem} 拡張子を除いた名前　{folder} フォルダー名\n"
                                     "{date} 撮影日時　{n} 通し番号　{page} ページ番号\n"
                                     "{pages} 最終ページ　{w} {h} 元の幅と高さ　{today} 今日の日付\n"
                                     "{camera} {lens} {exposure} {aperture} {iso} {title} {gps} など 撮影情報\n"
                                     "{time} {duration} {codec} {video} 動画の情報");
}

QString paperGroup() { return QCoreApplication::translate("PageDesign", "用紙"); }
QString paper() { return QCoreApplication::translate("PageDesign", "用紙(&R)"); }
// Shown for an empty paper, where the page keeps the size given in total pixels.
QString noPaper() { return QCoreApplication::translate("PageDesign", "なし (総画素のまま)"); }
QString landscape() { return QCoreApplication::translate("PageDesign", "横向き(&L)"); }
QString dpi() { return QCoreApplication::translate("PageDesign", "解像度(&D)"); }
// Stands for dpi 0, which paperPixels and applyPaper treat as kDefaultDpi.
QString noDpi() { return QCoreApplication::translate("PageDesign", "なし"); }

QString preview() { return QCoreApplication::translate("PageDesign", "プレビュー"); }

// typed is the text as entered and not trimmed, so any surrounding spaces show inside the quotes.
QString unknownColour(const QString& typed) {
  return QCoreApplication::translate("PageDesign",
                                     "背景色「%1」がわかりません。#rrggbb の形か色の名前 (black, white など) で指定して下さい。")
      .arg(typed);
}

QString unknownPaper(const QString& paper) {
  return QCoreApplication::translate("PageDesign", "用紙「%1」がわかりません。").arg(paper);
}
// Fills in the paper name, the dpi, the resulting width and height, then the per-side limit;
// readEntry passes the paper's title, the dpi used and 32767.
QString paperTooLarge(const QString& paper, int dpi, int width, int height, int largestSide) {
  return QCoreApplication::translate("PageDesign", "%1 を %2 dpi にすると %3 × %4 ピクセルになり、大きすぎて設定できません。(1 辺 %5 まで)")
      .arg(paper)
      .arg(dpi)
      .arg(width)
      .arg(height)
      .arg(largestSide);
}

}  // namespace page_design_texts
