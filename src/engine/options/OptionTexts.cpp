#include "engine/options/OptionTexts.h"

#include <QCoreApplication>

namespace option_texts {

QString gap() { return QCoreApplication::translate("Batch", "ｻﾑﾈｲﾙどうしの間隔(画素､省略時 0)｡"); }
QString margin() { return QCoreApplication::translate("Batch", "ﾍﾟｰｼﾞの周りの余白(画素､省略時 0)｡"); }
QString background() {
  return QCoreApplication::translate("Batch", "間隔､余白､帯の色: #rrggbb または色の名前(省略時 black)｡");
}
QString fill() {
  return QCoreApplication::translate("Batch", "画像でｻﾑﾈｲﾙ全体を埋め､はみ出した部分を切り取ります(省略時: 画像全体を収めます)｡");
}
QString caption() {
  return QCoreApplication::translate(
      "Batch",
      "各画像の下に書く文字列｡{name} {stem} {folder} {date} {n} {page} {pages} {w} {h} {today}､撮影情報の {camera} {lens} "
      "{exposure} {aperture} {iso} {focal} {title} {description} {rating} {keywords} {gps} {exif:ｷｰ} {xmp:ｷｰ} {iptc:ｷｰ} "
      "は置き換えられます(無い情報は空になります)｡");
}
QString captionSize() {
  return QCoreApplication::translate("Batch", "ｷｬﾌﾟｼｮﾝ､ﾍｯﾀﾞｰ､ﾌｯﾀｰの文字の大きさ(画素､省略時 12)｡");
}
QString header() { return QCoreApplication::translate("Batch", "各ﾍﾟｰｼﾞの上に書く文字列(--caption と同じ記号が使えます)｡"); }
QString footer() { return QCoreApplication::translate("Batch", "各ﾍﾟｰｼﾞの下に書く文字列(--caption と同じ記号が使えます)｡"); }QString frame() { return QCoreApplication::translate("Batch", "各画像を囲む線の太さ(画素､省略時 0: 線なし)｡"); }
QString frameColour() { return QCoreApplication::translate("Batch", "画像を囲む線の色: #rrggbb または色の名前(省略時 white)｡"); }

QString existing() {
  return QCoreApplication::translate(
      "Batch", "監視を初めて始めるとき､ﾌｫﾙﾀﾞｰにすでにある画像を先に配置するか(place)､そのままにするか(skip､省略時)｡");
}
QString storedValuesRefused(const QString& list) {
  return QCoreApplication::translate("Pixquilt", "！！設定ﾌｧｲﾙの値が使えないため､既定値にしました: %1").arg(list);
}
QString frameLabel() { return QCoreApplication::translate("PageDesign", "枠線(&F)"); }
QString frameColourLabel() { return QCoreApplication::translate("PageDesign", "枠線の色(&A)"); }

}  // namespace option_texts
