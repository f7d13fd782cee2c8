// A fuzz target's entry run without libFuzzer, as a test or to make the corpus a fuzzer starts from:
//   fuzz_TARGET_replay --make-seeds DIR             the seed corpus, checked, written into DIR
//   fuzz_TARGET_replay [--seeds] [--crashers DIR] [FILE|DIR]...
// replays each file given (a folder: every file in it), with --seeds a corpus made for the run too.
// The crashers folder may be missing: a target has none until a fuzzer finds one.
#include "FuzzTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

int usage() {
  std::fprintf(stderr, "usage: replay --make-seeds DIR | [--seeds] [--crashers DIR] [FILE|DIR]...\n");
  return 64;
}

QStringList filesOf(const QString& path) {
  if (!QFileInfo(path).isDir()) return {path};
  QStringList files;
  const QDir folder(path);
  for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) files << folder.filePath(name);
  return files;
}

bool replay(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
    return false;
  }
  const QByteArray input = file.readAll();
  // Named before it runs: a sanitizer's report ends the process without saying which input.
  std::fprintf(stderr, "replaying %s\n", qPrintable(path));
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.constData()), std::size_t(input.size()));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  LLVMFuzzerInitialize(&argc, &argv);
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QFile::decodeName(argv[i]);

  if (arguments.size() == 2 && arguments[0] == u"--make-seeds") {
    const QString problems = makeSeeds(arguments[1]);
    if (!problems.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(problems));
    return problems.isEmpty() ? 0 : 1;
  }

  QStringList inputs;
  std::unique_ptr<QTemporaryDir> seeds;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == u"--seeds") {
      seeds = std::make_unique<QTemporaryDir>();
      if (const QString problems = makeSeeds(seeds->path()); !problems.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problems));
        return 1;
      }
      inputs << filesOf(seeds->path());
    } else if (argument == u"--crashers") {
      if (++i == arguments.size()) return usage();
      if (QFileInfo::exists(arguments[i])) inputs << filesOf(arguments[i]);
    } else if (argument.startsWith(u'-')) {
      return usage();
    } else if (QFileInfo::exists(argument)) {
      inputs << filesOf(argument);
    } else {
      std::fprintf(stderr, "no such file: %s\n", qPrintable(argument));
      return 1;
    }
  }
  if (inputs.isEmpty()) return usage();
  for (const QString& input : inputs)
    if (!replay(input)) return 1;
  std::fprintf(stderr, "replayed %lld inputs\n", static_cast<long long>(inputs.size()));
  return 0;
}
