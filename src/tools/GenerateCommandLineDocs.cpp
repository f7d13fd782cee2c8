// Writes the man page and the bash and zsh completions of pixquilt, in English, from the tables
// its command line is read with, so that they list every flag the program takes and no other.
//
//     pixquilt_cli_docs MAN_PAGE BASH_COMPLETION ZSH_COMPLETION

#include "platform/ApplicationIdentity.h"
#include "platform/Language.h"
#include "tools/BashCompletion.h"
#include "tools/ManPage.h"
#include "tools/ProgramCommandLine.h"
#include "tools/ZshCompletion.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {

bool write(const char* path, const QString& text) {
  QFile file(QString::fromLocal8Bit(path));
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0 && file.flush()) return true;
  std::fprintf(stderr, "pixquilt_cli_docs: %s: %s\n", path, file.errorString().toLocal8Bit().constData());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: pixquilt_cli_docs MAN_PAGE BASH_COMPLETION ZSH_COMPLETION\n");
    return 64;
  }
  setApplicationIdentity();
  if (!installLanguage(Language::English)) {
    std::fprintf(stderr, "pixquilt_cli_docs: the English translation did not load\n");
    return 1;
  }
  const ProgramCommandLine line = programCommandLine();
  const bool written = write(argv[1], manPage(line)) && write(argv[2], bashCompletion(line)) && write(argv[3], zshCompletion(line));
  return written ? 0 : 1;
}
