/*
 * Defines each option's translated texts: the help for every --batch flag, the page-design
 * dialog's field labels and choice names, and two messages built from their arguments. Each
 * function returns QCoreApplication::translate on a Japanese source text, so the lookup happens at
 * call time in whichever translator is installed, and the Japanese source is returned when none
 * is. The contexts Batch, PageDesign and Pixquilt group the texts in the translation files. A text
 * keeps its translation only while both its context and its source text stay exactly as they are.
 */
#include "engine/options/OptionTexts.h"

#include <QCoreApplication>

namespace option_texts {

// The help for flags that take a length names mm, in and pt besides pixels, because lengths::read
// accepts those units. design_lengths::resolve can turn them into pixels only once --dpi or
// --paper gives a resolution.
QString gap() { return QCoreApplication::translate("Batch", "ｻﾑﾈｲﾙどうしの間隔(画素､省略時 0)｡--dpi か --paper があれば 5mm､0.2in､14pt のようにも指定できます｡"); }
QString margin() { return QCoreApplication::translate("Batch", "ﾍﾟｰｼﾞの周りの余白(画素､省略時 0)｡--dpi か --paper があれば mm､in､pt でも指定できます｡"); }
QString background() {
  return QCoreApplication::translate("Batch", "間隔､余白､帯の色: #rrggbb または色の名前(省略時 black)｡");
}
QString fill() {
  return QCoreApplication::translate("Batch", "画像でｻﾑﾈｲﾙ全体を埋め､はみ出した部分を切り取ります(省略時: 画像全体を収めます)｡");
}
QString crop() {
  return QCoreApplication::translate(
      "Batch", "--fill で切り取る位置: 両端を同じだけ(centre､省略時)か､目を引く部分を残すように(attention)｡");
}
// The braced names are literal text for the reader, not %-placeholders, so this text takes no
// arg().
QString caption() {
  return QCoreApplication::translate(
      "Batch",
      "各画像の下に書く文字列｡{name} {stem} {folder} {date} {n} {page} {pages} {w} {h} {today}､撮影情報の {camera} {lens} "
      "{exposure} {aperture} {iso} {focal} {title} {description} {rating} {keywords} {gps} {exif:ｷｰ} {xmp:ｷｰ} {iptc:ｷｰ}､"
      "動画の {duration} {time} {codec} {video} は置き換えられます(無い情報は空になります)｡");
}
QString captionSize() {
  return QCoreApplication::translate("Batch", "ｷｬﾌﾟｼｮﾝ､ﾍｯﾀﾞｰ､ﾌｯﾀｰの文字の大きさ(画素､省略時 12)｡--dpi か --paper があれば 10pt のようにも指定できます｡");
}
QString header() { return QCoreApplication::translate("Batch", "各ﾍﾟｰｼﾞの上に書く文字列(--caption と同じ記号が使えます)｡"); }
QString footer() { return QCoreApplication::translate("Batch", "各ﾍﾟｰｼﾞの下に書く文字列(--caption と同じ記号が使えます)｡"); }
QString captionLines() {
  return QCoreApplication::translate("Batch", "ｷｬﾌﾟｼｮﾝを折り返す最大の行数､1 から 3(省略時 1)｡入りきらない部分は中ほどを…で省きます｡");
}
QString font() { return QCoreApplication::translate("Batch", "ｷｬﾌﾟｼｮﾝ､ﾍｯﾀﾞｰ､ﾌｯﾀｰのﾌｫﾝﾄ名(省略時 Noto Sans CJK JP)｡"); }
QString textColour() {
  return QCoreApplication::translate("Batch", "文字の色: #rrggbb または色の名前(省略時: 背景色に合わせて黒か白)｡");
}
QString frame() { return QCoreApplication::translate("Batch", "各画像を囲む線の太さ(画素､省略時 0: 線なし)｡--dpi か --paper があれば mm､in､pt でも指定できます｡"); }
QString frameColour() { return QCoreApplication::translate("Batch", "画像を囲む線の色: #rrggbb または色の名前(省略時 white)｡"); }
QString title() {
  return QCoreApplication::translate("Batch", "PDF の文書情報に書く題名(省略時: PDF のﾌｧｲﾙ名から拡張子を除いたもの)｡");
}

QString existing() {
  return QCoreApplication::translate(
      "Batch", "監視を初めて始めるとき､ﾌｫﾙﾀﾞｰにすでにある画像を先に配置するか(place)､そのままにするか(skip､省略時)｡");
}
// %1 receives the caller's ready-made list of refused entries, such as "Key=value, …". This
// message is under the Pixquilt context, not Batch.
QString storedValuesRefused(const QString& list) {
  return QCoreApplication::translate("Pixquilt", "！！設定ﾌｧｲﾙの値が使えないため､既定値にしました: %1").arg(list);
}
// Dialog labels carry Qt mnemonics: the letter after & is underlined and becomes the field's Alt
// shortcut.
QString frameLabel() { return QCoreApplication::translate("PageDesign", "枠線(&F)"); }
QString frameColourLabel() { return QCoreApplication::translate("PageDesign", "枠線の色(&A)"); }
QString captionLinesLabel() { return QCoreApplication::translate("PageDesign", "キャプションの行数(&W)"); }
QString fontLabel() { return QCoreApplication::translate("PageDesign", "フォント(&Y)"); }
QString textColourLabel() { return QCoreApplication::translate("PageDesign", "文字の色(&J)"); }
// With no close names, the shorter text is used, so no empty list follows the colon. Otherwise the
// names fill %2 in the order given, joined with ", ".
QString unknownFont(const QString& family, const QStringList& closest) {
  if (closest.isEmpty()) return QCoreApplication::translate("PageDesign", "フォント「%1」が見つかりません。").arg(family);
  return QCoreApplication::translate("PageDesign", "フォント「%1」が見つかりません。近い名前: %2").arg(family, closest.join(QStringLiteral(", ")));
}
QString videoFrames() {
  return QCoreApplication::translate(
      "Batch", "動画 1 本から取るｺﾏ数 0 から 1000(省略時 0: 代表の 1 ｺﾏ)｡N ならば長さ全体から等間隔に N ｺﾏを順に並べ､"
               "ｷｬﾌﾟｼｮﾝがあれば各ｺﾏの時刻を書きます｡");
}
QString videoFramesLabel() { return QCoreApplication::translate("PageDesign", "動画のコマ数(&Q)"); }
QString oneRepresentativeFrame() { return QCoreApplication::translate("PageDesign", "代表の１コマ"); }
QString cropLabel() { return QCoreApplication::translate("PageDesign", "切り抜く位置(&S)"); }
QString titleLabel() { return QCoreApplication::translate("PageDesign", "PDF のタイトル(&H)"); }
// The two names are in the order of the crop values, centre then attention, because a choice field
// shows its labels by position.
QStringList cropChoices() {
  return {QCoreApplication::translate("PageDesign", "中央"), QCoreApplication::translate("PageDesign", "被写体に合わせる")};
}

}  // namespace option_texts
