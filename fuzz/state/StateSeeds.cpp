// Kept pages as the window writes them and as a hand or a crash may leave them, and journals
// whole, cut short and of another folder; each checked to be taken or refused as it should.
#include "FuzzTarget.h"
#include "SeedFolder.h"
#include "state/WatchedFolder.h"

#include "engine/watch/WatchJournal.h"
#include "engine/run/PageState.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The smallest kept page the fuzzer's checks allow: page 1, nothing filled and no cell listed.
PageState emptyPage() { return {1, QStringLiteral("/pages/"), {2, 2}, {320, 240}, 0, {}, {}}; }

// Six cells are filled but only four are listed, which a kept page allows. The paths hold spaces,
// quotes and letters beyond ASCII, and cell 3 is a video at frame 2 of 16.
PageState partlyFilled() {
  return {7, QStringLiteral("/pages/é 漢字/"), {5, 4}, {64, 48}, 6,
          {{0, QStringLiteral("/in/a.jpg"), {}, {}}, {2, QStringLiteral("/in/sub folder/b \"c\".png"), {}, {}},
           {3, QStringLiteral("/in/film.mp4"), {}, {}, {2, 16}}, {5, QStringLiteral("/in/é.heic"), {}, {}}},
          QStringLiteral("/pages/page007.jpg")};
}

// Every number is at its top: 32767 cells filled in a 182 × 181 grid of 32942 cells. That is the
// smallest near square holding them, since 181 × 181 is only 32761. The one listed cell is the
// last filled, 32766.
PageState largest() { return {32767, QStringLiteral("/"), {182, 181}, {32767, 32767}, 32767, {{32766, QStringLiteral("/x"), {}, {}}}, {}}; }

// Kept pages a start must refuse whole, each for a reason of its own.
const char* const kRefused[][2] = {
    {"page-unknown-field", R"({"page":1,"folder":"/","grid":{"columns":2,"rows":2},"cell":{"width":8,"height":8},"filled":1,"cells":[],"extra":1})"},
    {"page-cell-twice", R"({"page":1,"folder":"/","grid":{"columns":2,"rows":2},"cell":{"width":8,"height":8},"filled":3,"cells":[{"cell":1,"file":"/a"},{"cell":1,"file":"/b"}]})"},
    {"page-more-cells-than-filled", R"({"page":1,"folder":"/","grid":{"columns":2,"rows":2},"cell":{"width":8,"height":8},"filled":1,"cells":[{"cell":0,"file":"/a"},{"cell":1,"file":"/b"}]})"},
    {"page-cell-past-filled", R"({"page":1,"folder":"/","grid":{"columns":2,"rows":2},"cell":{"width":8,"height":8},"filled":2,"cells":[{"cell":2,"file":"/a"}]})"},
    {"page-frame-past-frames", R"({"page":1,"folder":"/","grid":{"columns":2,"rows":2},"cell":{"width":8,"height":8},"filled":1,"cells":[{"cell":0,"file":"/a.mp4","frame":16,"frames":16}]})"},
    {"page-fraction", R"({"page":1.5,"folder":"/","grid":{"columns":2,"rows":2},"cell":{"width":8,"height":8},"filled":0,"cells":[]})"},
    {"page-filled-past-grid", R"({"page":1,"folder":"/","grid":{"columns":2,"rows":2},"cell":{"width":8,"height":8},"filled":5,"cells":[]})"},
    {"page-not-an-object", R"([{"page":1}])"},
    {"page-cut-short", R"({"page":1,"folder":"/","grid":{"columns":2,)"},
};

// What a watch writes: the header, then a line per name.
QByteArray journal(const QStringList& names, const QString& folder, const QString& scratch) {
  {
    // Scoped so the journal is finished with before its file is read below.
    WatchJournal written;
    if (!written.open(scratch, folder, true).isEmpty()) return {};
    for (const QString& name : names) written.record(name);
  }
  return contentOf(scratch);
}

}  // namespace

QString makeSeeds(const QString& folder) {
  SeedFolder corpus(folder);
  const QTemporaryDir scratch;
  // Each written page becomes a seed. The seed itself, read back from the path that add returns,
  // must give the same state.
  for (const auto& [name, state] : {std::pair{"page-empty", emptyPage()}, {"page-partly-filled", partlyFilled()}, {"page-largest", largest()}}) {
    const QString written = scratch.filePath(QString::fromLatin1(name));
    const QString problem = writePageState(written, state);
    corpus.expect(problem.isEmpty(), QString::fromLatin1(name), QStringLiteral("not written: ") + problem);
    const PageStateRead read = readPageState(corpus.add(QString::fromLatin1(name), contentOf(written)));
    corpus.expect(read.state == state, QString::fromLatin1(name), QStringLiteral("not read back as written: ") + read.problem);
  }
  for (const auto& [name, json] : kRefused) {
    // Every refused file must give no state and a non-empty reason, as the fuzzer demands of every
    // input.
    const PageStateRead read = readPageState(corpus.add(QString::fromLatin1(name), json));
    corpus.expect(!read.state && !read.problem.isEmpty(), QString::fromLatin1(name), QStringLiteral("taken"));
  }

  // Names that a record must carry: an empty one, a percent sequence, letters beyond ASCII and a
  // line break, which a journal of one line per name cannot hold raw.
  const QStringList names{QStringLiteral("a.jpg"), QString(), QStringLiteral("sub folder/b%20c.png"), QStringLiteral("é 漢字.heic"),
                          QStringLiteral("line\nbreak.tif")};
  const QString journalPath = scratch.filePath(QStringLiteral("journal"));
  // Each journal call rewrites the same scratch path and returns its bytes, so the bytes kept from
  // earlier calls stay valid.
  const QByteArray whole = journal(names, kWatchedFolder, journalPath);
  const auto readAs = [&](const char* name, const QByteArray& bytes) {
    return WatchJournal::read(corpus.add(QString::fromLatin1(name), bytes), kWatchedFolder);
  };
  corpus.expect(readAs("journal-whole", whole) == QSet<QString>(names.begin(), names.end()), QStringLiteral("journal-whole"),
                QStringLiteral("names not read back as recorded"));
  const QSet<QString> cut = QSet<QString>(names.begin(), names.end() - 1);
  // Cutting three bytes breaks only the last record, the name with the line break. The read must
  // drop that name and keep the four before it.
  corpus.expect(readAs("journal-cut-short", whole.chopped(3)) == cut, QStringLiteral("journal-cut-short"),
                QStringLiteral("the name cut short read, or another lost"));
  // A header alone must read as a journal with no names, not as a refused one.
  corpus.expect(readAs("journal-header-only", journal({}, kWatchedFolder, journalPath)) == QSet<QString>(),
                QStringLiteral("journal-header-only"), QStringLiteral("not an empty journal"));
  // A journal that belongs to another folder must be refused whole, not read as empty.
  corpus.expect(!readAs("journal-of-another-folder", journal(names, QStringLiteral("/elsewhere"), journalPath)),
                QStringLiteral("journal-of-another-folder"), QStringLiteral("taken for this folder's"));
  return corpus.problems();
}
