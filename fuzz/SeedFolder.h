#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A seed corpus being written: one file a seed, named for what it holds, and the seeds found not
// to be read as they should.
class SeedFolder {
 public:
  explicit SeedFolder(const QString& path);

  // Writes the seed; its path, where the caller checks how the reader takes it.
  QString add(const QString& name, const QByteArray& bytes);
  // Records a problem with the named seed unless holds.
  void expect(bool holds, const QString& name, const QString& what);
  // Every problem, one a line; empty when none.
  QString problems() const { return problems_.join(u'\n'); }

 private:
  QString path_;
  QStringList problems_;
};
