/*
 * Reads a PDF through poppler's command-line tools. run starts a tool and gives back its standard
 * output, or fills the error on a timeout, crash or non-zero exit. readPdfInfo picks page count,
 * first page size and a few information fields out of pdfinfo's text; renderPdfPage has pdftoppm
 * write a PNG into a temporary folder and loads it.
 */
#include "support/PdfTools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The tool's standard output, or its complaint in error.
QByteArray run(const QString& program, const QStringList& arguments, QString& error) {
  QProcess process;
  process.start(program, arguments);
  // Waits at most 60 seconds; a tool that could not start or exited non-zero is a failure as well,
  // and the output is then dropped.
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    error = program + QStringLiteral(" failed (is poppler-utils installed?): ") + process.errorString() + u' ' +
            QString::fromLocal8Bit(process.readAllStandardError());
    return {};
  }
  return process.readAllStandardOutput();
}

}  // namespace

PdfInfo readPdfInfo(const QString& path) {
  PdfInfo info;
  const QString text = QString::fromUtf8(
      run(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-isodates"), path}, info.error));
  if (!info.error.isEmpty()) return info;
  // Multiline matching lets ^ anchor at each line of pdfinfo's report.
  const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption).match(text);
  const QRegularExpressionMatch size =
      QRegularExpression(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"), QRegularExpression::MultilineOption).match(text);
  // Without a page count or a page size, the whole report becomes the error.
  if (!pages.hasMatch() || !size.hasMatch()) {
    info.error = QStringLiteral("pdfinfo said: ") + text;
    return info;
  }
  info.pages = pages.captured(1).toInt();
  info.firstPageSize = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
  // A field that is absent yields an empty string, as captured() on a failed match returns one.
  const auto field = [&](const char* name) {
    return QRegularExpression(QStringLiteral("^%1:[ ]+(.*)$").arg(QLatin1String(name)), QRegularExpression::MultilineOption)
        .match(text)
        .captured(1);
  };
  info.title = field("Title");
  info.producer = field("Producer");
  info.created = field("CreationDate");
  return info;
}

QImage renderPdfPage(const QString& path, int page, int dpi) {
  QTemporaryDir out;
  QString error;
  const QString number = QString::number(page);
  // With -singlefile, pdftoppm writes the named prefix plus ".png" with no page number, hence
  // page.png below; -f and -l both set to the same page render just that one.
  run(QStringLiteral("pdftoppm"),
      {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), number, QStringLiteral("-l"),
       number, QStringLiteral("-singlefile"), path, out.filePath(QStringLiteral("page"))},
      error);
  return error.isEmpty() ? QImage(out.filePath(QStringLiteral("page.png"))) : QImage();
}
