/*
 * Returns the menu bar's captions and the texts its choosers and language item show, each looked
 * up at call time in the "Menu" translation context so the installed translator picks the
 * language; withAccessKeys alone builds captions from untranslated names.
 */
#include "window/MenuTexts.h"

#include <QCoreApplication>

namespace menu_texts {

QString fileMenu() { return QCoreApplication::translate("Menu", "ファイル(&F)"); }
QString addPictures() { return QCoreApplication::translate("Menu", "画像を追加(&A)…"); }
QString addFolder() { return QCoreApplication::translate("Menu", "フォルダーを追加(&D)…"); }
QString quit() { return QCoreApplication::translate("Menu", "終了(&X)"); }

QString settingsMenu() { return QCoreApplication::translate("Menu", "設定(&S)"); }
QString pageDesign() { return QCoreApplication::translate("Menu", "ページの詳細設定(&P)…"); }
QString languageMenu() { return QCoreApplication::translate("Menu", "言語(&L)"); }

QString helpMenu() { return QCoreApplication::translate("Menu", "ヘルプ(&H)"); }
QString about() { return QCoreApplication::translate("Menu", "バージョン情報(&A)…"); }

QString choosePictures() { return QCoreApplication::translate("Menu", "追加する画像ファイルを選んで下さい"); }
QString chooseFolder() { return QCoreApplication::translate("Menu", "追加するフォルダーを選んで下さい"); }
// The patterns are joined with single spaces into %1, so {"*.jpg", "*.png"} puts "*.jpg *.png"
// inside the parentheses.
QString pictureFilter(const QStringList& patterns) { return QCoreApplication::translate("Menu", "画像ファイル (%1)").arg(patterns.join(u' ')); }
QString allFilesFilter() { return QCoreApplication::translate("Menu", "すべてのファイル (*)"); }

QString languageAtNextStart(const QString& languageName) {
  return QCoreApplication::translate("Menu", "次回の起動から%1で表示します｡").arg(languageName);
}

// Keys are compared upper-cased, so 'p' and 'P' clash, and the '&' goes before the first letter or
// digit not yet taken. For {"PNG", "PDF", "WebP"}: PNG gets &PNG, PDF skips the taken P and gets
// P&DF, and WebP gets &WebP.
QStringList withAccessKeys(const QStringList& names) {
  QString taken;
  QStringList items;
  for (const QString& name : names) {
    QString item = name;
    for (qsizetype i = 0; i < name.size(); ++i) {
      const QChar key = name[i].toUpper();
      if (!key.isLetterOrNumber() || taken.contains(key)) continue;
      taken += key;
      item.insert(i, u'&');
      break;
    }
    items << item;
  }
  return items;
}

}  // namespace menu_texts
