/*
 * Builds every text of the batch front end through QCoreApplication::translate under the "Batch"
 * context, so the installed translator can replace the Japanese source. Placeholders %1, %2 and %3
 * are filled only after translation, so paths, option names and numbers appear unchanged in every
 * language. Counts go through translate's count argument, so %n receives the number and the
 * translator can pick a plural form.
 */
#include "batch/BatchTexts.h"

#include <QCoreApplication>

namespace batch_texts {

// The exit codes are written into the text itself, so a change to the statuses the run returns
// needs a matching change here and in each translation.
QString description() {
  return QCoreApplication::translate(
      "Batch",
      "ｳｲﾝﾄﾞｳを開かずに､自動保存でｳｲﾝﾄﾞｳにﾄﾞﾛｯﾌﾟしたときと同じように､指定した画像からﾍﾟｰｼﾞを作成します｡"
      "ｵﾌﾟｼｮﾝは保存された設定をこの実行に限って置き換えます｡\n"
      "終了ｺｰﾄﾞ: 0 すべて配置して保存しました; 1 読み込めないﾌｧｲﾙか一部だけ読み込めたﾌｧｲﾙがありました"
      "(一覧を表示します｡ﾍﾟｰｼﾞは書き込まれます); 2 ﾍﾟｰｼﾞを書き込めませんでした(そこで終了します); 64 使い方の誤り｡");
}
QString batchOption() { return QCoreApplication::translate("Batch", "ｳｲﾝﾄﾞｳを開かずに実行します｡"); }
QString sizeOption() { return QCoreApplication::translate("Batch", "ﾍﾟｰｼﾞの大きさ(画素)｡ｻﾑﾈｲﾙの大きさは枚数から決まります｡"); }
QString cellOption() { return QCoreApplication::translate("Batch", "ｻﾑﾈｲﾙの大きさ(画素)｡ﾍﾟｰｼﾞの大きさは枚数から決まります｡"); }
QString gridOption() { return QCoreApplication::translate("Batch", "列数 x 行数｡"); }
QString formatOption() { return QCoreApplication::translate("Batch", "ﾍﾟｰｼﾞの形式: jpg､bmp､png､webp､tif または pdf(ﾌｧｲﾙ全部を1つのPDFに)｡"); }
QString qualityOption() { return QCoreApplication::translate("Batch", "JPEGの画質､0 から 100｡"); }
QString outOption() { return QCoreApplication::translate("Batch", "ﾍﾟｰｼﾞを保存するﾌｫﾙﾀﾞｰ(省略時: 現在のﾌｫﾙﾀﾞｰ)｡"); }
QString nameOption() { return QCoreApplication::translate("Batch", "ﾍﾟｰｼﾞのﾌｧｲﾙﾈｰﾑ｡"); }
QString digitsOption() { return QCoreApplication::translate("Batch", "ﾍﾟｰｼﾞ番号の桁数､1 から 5｡"); }
QString firstPageOption() { return QCoreApplication::translate("Batch", "最初のﾍﾟｰｼﾞ番号(省略時 1)｡"); }
// The paper names fill %1 after translation, so the list stays the same in every language.
QString paperOption(const QString& names) {
  return QCoreApplication::translate("Batch", "用紙: %1 (横向きは -landscape を付けます)､または 210x297mm のような幅x高さ(mm､in､pt)｡ﾍﾟｰｼﾞの大きさは用紙と解像度から決まります｡")
      .arg(names);
}
// The 300 here is text only. The resolution actually used when a paper comes without --dpi is
// paper_sizes::kDefaultDpi, so both must change together.
QString dpiOption() {
  return QCoreApplication::translate("Batch", "解像度(dpi)｡保存するﾍﾟｰｼﾞに記録します(--paper の省略時 300)｡");
}
QString overwriteOption() {
  return QCoreApplication::translate("Batch", "同じ名前のﾍﾟｰｼﾞﾌｧｲﾙを上書きします(省略時: 上書きせずに終了します)｡");
}
QString threadsOption() { return QCoreApplication::translate("Batch", "画像を展開するｽﾚｯﾄﾞの数(省略時: ｺｱごとに 1 つ)｡"); }
QString quietOption() { return QCoreApplication::translate("Batch", "進み具合のﾊﾞｰを表示しません｡"); }
QString langOption() { return QCoreApplication::translate("Batch", "ﾒｯｾｰｼﾞと理由の言語: en (省略時) または ja｡"); }
QString filesArgument() { return QCoreApplication::translate("Batch", "画像ﾌｧｲﾙ､またはその中の画像を表すﾌｫﾙﾀﾞｰ｡"); }

// The three-argument arg fills %1, %2 and %3 in one pass, so a typed value that itself contains
// "%2" is not substituted again. Example: option "quality", value "150", expected wholeNumber(0,
// 100).
QString badValue(const QString& option, const QString& value, const QString& expected) {
  return QCoreApplication::translate("Batch", "--%1 %2: %3 を指定して下さい").arg(option, value, expected);
}
// Chained arg is enough here because an integer inserted for %1 holds no marker that the second
// arg could replace; for example, 0 and 100.
QString wholeNumber(int low, int high) {
  return QCoreApplication::translate("Batch", "%1 から %2 までの整数").arg(low).arg(high);
}
QString lengthExpected(int low, int high) {
  return QCoreApplication::translate("Batch", "%1 から %2 までの整数(画素)､または 5mm､0.5in､14pt のような長さ").arg(low).arg(high);
}
QString widthByHeight() { return QCoreApplication::translate("Batch", "WIDTHxHEIGHT (それぞれ 1 から 32767)"); }
QString columnsByRows() { return QCoreApplication::translate("Batch", "COLUMNSxROWS (それぞれ 1 から 32767)"); }
QString pageFormats() { return QCoreApplication::translate("Batch", "jpg､bmp､png､webp､tif または pdf"); }
QString enOrJa() { return QCoreApplication::translate("Batch", "en または ja"); }
QString colourExpected() { return QCoreApplication::translate("Batch", "#rrggbb または色の名前(white､navy など)"); }
// values is copied first because replace changes its string in place and the parameter is const;
// "place|skip" becomes "place skip".
QString oneOf(const QString& values) {
  return QCoreApplication::translate("Batch", "次のいずれか: %1").arg(QString(values).replace(u'|', u' '));
}
QString paperExpected(const QString& names) {
  return QCoreApplication::translate("Batch", "次のいずれか(-landscape を付けても可)､または 210x297mm のような幅x高さ(mm､in､pt): %1").arg(names);
}
QString paperAndSizeTogether() {
  return QCoreApplication::translate("Batch", "--paper は --size とも --cell とも一緒に指定できません");
}
QString paperTooLarge(const QString& paper, int dpi) {
  return QCoreApplication::translate("Batch", "--paper %1 を %2 dpi にすると､ﾍﾟｰｼﾞが 32767 画素を超えます").arg(paper).arg(dpi);
}
QString emptyBaseName() { return QCoreApplication::translate("Batch", "--name: ﾌｧｲﾙﾈｰﾑが空です"); }
QString relativePathWithoutCurrentFolder(const QString& path) {
  return QCoreApplication::translate("Batch", "%1: 相対ﾊﾟｽには現在のﾌｫﾙﾀﾞｰが必要ですが､見つかりません(削除されましたか？)")
      .arg(path);
}
QString sizeAndCellTogether() { return QCoreApplication::translate("Batch", "--size と --cell はどちらか一方だけを指定して下さい"); }
QString noInputs() { return QCoreApplication::translate("Batch", "ﾌｧｲﾙもﾌｫﾙﾀﾞｰも指定されていません"); }
QString tryHelp() { return QCoreApplication::translate("Batch", "使い方は 'pixquilt --batch --help' で表示されます｡"); }

// Path and reason go in through one arg call, so a path containing "%2" is printed as it is.
QString couldNotRead(const QString& path, const QString& reason) {
  return QCoreApplication::translate("Batch", "%1 を読み込めませんでした: %2").arg(path, reason);
}
// The count is narrowed to int for translate's count argument, which fills %n.
QString unreadableCount(qsizetype count) {
  return QCoreApplication::translate("Batch", "読み込めないﾌｧｲﾙが %n 件あり､飛ばしました", nullptr, int(count));
}
QString placedInPart(const QString& path, const QString& reason) {
  return QCoreApplication::translate("Batch", "%1 は一部だけ配置しました: %2").arg(path, reason);
}
// Each argument comes from describe() in BatchSetup, so a size that could not be read shows as
// "?".
QString cannotLayOut(const QString& page, const QString& grid, const QString& cell) {
  return QCoreApplication::translate("Batch", "ﾍﾟｰｼﾞを指定どおりに配置できません: ﾍﾟｰｼﾞ %1､枚数 %2､ｻﾑﾈｲﾙ %3 画素")
      .arg(page, grid, cell);
}
QString baseNameHoldsSeparator(const QString& baseName, const QString& folder) {
  return QCoreApplication::translate("Batch", "ﾌｧｲﾙﾈｰﾑ %1: ﾌｫﾙﾀﾞｰの区切りが含まれているため､ﾍﾟｰｼﾞが %2 の外に書き込まれてしまいます")
      .arg(baseName, folder);
}
// question is the whole replace question; the refusal and the --overwrite hint follow it in the
// same line.
QString fileStays(const QString& question) {
  return QCoreApplication::translate("Batch", "%1 ｲｲｴ: ﾌｧｲﾙはそのままです(--overwrite で上書きします)").arg(question);
}

QString sortOption() {
  return QCoreApplication::translate(
      "Batch", "ﾌｧｲﾙを置く順序: given (指定した順､省略時)､name (名前の自然順)､date (撮影日時､なければ更新日時)､mtime (更新日時)｡");
}
QString reverseOption() { return QCoreApplication::translate("Batch", "ﾌｧｲﾙを置く順序を逆にします｡"); }
QString recursiveOption() {
  return QCoreApplication::translate("Batch", "ﾌｫﾙﾀﾞｰはｻﾌﾞﾌｫﾙﾀﾞｰの画像まで､ﾌｫﾙﾀﾞｰごとに名前の自然順で置きます(省略時: 直下の画像だけ)｡");
}
QString indexOption() {
  return QCoreApplication::translate("Batch", "保存したﾍﾟｰｼﾞごとに､各ｾﾙの元ﾌｧｲﾙと位置を記録した <ﾍﾟｰｼﾞのﾌｧｲﾙ名>.json を書き込みます｡");
}
// The signals and exit codes named here are text only and must follow what the watch actually
// does.
QString watchOption() {
  return QCoreApplication::translate(
      "Batch",
      "ﾌｫﾙﾀﾞｰを監視し､書き終わった画像ﾌｧｲﾙを届いた順に置きます｡監視の開始前からあるﾌｧｲﾙは置きません｡"
      "SIGINT か SIGTERM で､置いているﾌｧｲﾙを終えて途中のﾍﾟｰｼﾞを保存し､終了ｺｰﾄﾞ 0 で終わります｡"
      "ﾌｫﾙﾀﾞｰが削除されるか名前が変わったときは､途中のﾍﾟｰｼﾞを保存して終了ｺｰﾄﾞ 3 で終わります｡");
}
QString sortOrders() { return QCoreApplication::translate("Batch", "given､name､date または mtime"); }
QString watchingUntilSignal(const QString& folder) {
  return QCoreApplication::translate("Batch", "%1 を監視しています｡終了するには Ctrl+C を押して下さい｡").arg(folder);
}
QString keptPageRefused(const QString& path, const QString& reason) {
  return QCoreApplication::translate("Batch", "前回のﾍﾟｰｼﾞ %1 は使えないため､新しいﾍﾟｰｼﾞから始めます: %2").arg(path, reason);
}
QString keptFileGone(const QString& path) {
  return QCoreApplication::translate("Batch", "前回のﾍﾟｰｼﾞの %1 が見つからないため､そのｺﾏは空けてあります").arg(path);
}
// Uses %n with the count, like unreadableCount, so the translator can give the plural form.
QString leftAlone(qsizetype count) {
  return QCoreApplication::translate("Batch", "すでにあった %n 個の画像はそのままにします(--existing place で先に配置します)", nullptr,
                                     int(count));
}
QString filesWaiting(qsizetype count) {
  return QCoreApplication::translate("Batch", "%n 個のﾌｧｲﾙが次の開始を待っています", nullptr, int(count));
}

// Uses plain %1 and %2 rather than %n, since no plural form is chosen; for example, 3 and 10 give
// "3 / 10" before the unit.
QString filesDone(qsizetype done, qsizetype total) {
  return QCoreApplication::translate("Batch", "%1 / %2 ﾌｧｲﾙ").arg(done).arg(total);
}

}  // namespace batch_texts
