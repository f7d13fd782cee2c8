/*
 * Declares the window's options and positional files on a parser, with help texts passed through
 * Qt's translator in the WindowCommandLine context, and words the refusal of an unknown --lang
 * value.
 */
#include "qt/WindowCommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

void describeWindowCommandLine(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      QCoreApplication::translate("WindowCommandLine", "複数の画像ﾌｧｲﾙをｻﾑﾈｲﾙにして､ﾍﾟｰｼﾞにまとめます｡"));
  parser.addHelpOption();
  parser.addVersionOption();
  // The value name ja|en only appears in the help; the parser accepts any value, which is why the
  // caller needs unknownWindowLanguage.
  parser.addOption({QStringLiteral("lang"),
                    QCoreApplication::translate("WindowCommandLine",
                                                "ｳｲﾝﾄﾞｳの言語: ja (日本語､省略時) または en (英語)｡選んだ言語は保存されます｡"),
                    QStringLiteral("ja|en")});
  // --batch is a plain switch, while --watch below takes a folder, shown as DIR.
  parser.addOption({QStringLiteral("batch"),
                    QCoreApplication::translate("WindowCommandLine",
                                                "ｳｲﾝﾄﾞｳを開かずにﾍﾟｰｼﾞを作成します｡そのｵﾌﾟｼｮﾝは 'pixquilt --batch --help' で表示されます｡")});
  parser.addOption({QStringLiteral("watch"),
                    QCoreApplication::translate("WindowCommandLine",
                                                "ﾌｫﾙﾀﾞｰを監視し､届いた画像ﾌｧｲﾙを置いていきます(ﾌｧｲﾙ ▸ フォルダーを監視… と同じ)｡"),
                    QStringLiteral("DIR")});
  // Any number of files or folders may follow the options.
  parser.addPositionalArgument(
      QStringLiteral("files"),
      QCoreApplication::translate("WindowCommandLine", "ﾄﾞﾛｯﾌﾟしたときと同じように配置する画像ﾌｧｲﾙまたはﾌｫﾙﾀﾞｰ｡"),
      QStringLiteral("[FILE|FOLDER...]"));
}

QString unknownWindowLanguage(const QString& code) {
  return QCoreApplication::translate("WindowCommandLine", "--lang %1: ja または en を指定して下さい").arg(code);
}
