#pragma once

#include "platform/PictureSource.h"

#include <QList>

#include <functional>

// Hands the run's loads through to the real source, and keeps what the run reports: the files
// that could not be read and those placed from only part of their data (a truncated JPEG), each
// with the reason, and how far the files have got.
class BatchPictureSource : public PictureSource {
 public:
  struct Unreadable {
    QString path, reason;
  };
  using Progress = std::function<void(qsizetype done, qsizetype total)>;

  BatchPictureSource(PictureSource& source, Progress progress) : source_(source), progress_(std::move(progress)) {}

  void expect(const QList<PictureFile>& files, DrawArea area) override;
  LoadResult load(const PictureFile& file, DrawArea area) override;
  void stop() override { source_.stop(); }

  const QList<Unreadable>& unreadable() const { return unreadable_; }
  const QList<Unreadable>& readInPart() const { return readInPart_; }

 private:
  PictureSource& source_;
  Progress progress_;
  QList<Unreadable> unreadable_;
  QList<Unreadable> readInPart_;
  qsizetype done_ = 0, total_ = 0;
};
