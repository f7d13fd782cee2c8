/*
 * Draws a 40-character bar of '#' and '-' with a done-of-total text, starting each draw with a
 * carriage return so it overwrites the last one; finish erases the line.
 */
#include "batch/ProgressBar.h"

#include "batch/BatchTexts.h"

#include <QByteArray>

namespace {

constexpr int kBarWidth = 40;
constexpr qint64 kRedrawMs = 100;

}  // namespace

void ProgressBar::show(qsizetype done, qsizetype total) {
  const bool last = done >= total;
  if (drawn_ && !last && sinceDrawn_.elapsed() < kRedrawMs) return;
  // A total of 0 draws a full bar; 5 of 20 gives 40 * 5 / 20 = 10 '#' and 30 '-'.
  const int filled = total > 0 ? int(kBarWidth * done / total) : kBarWidth;
  const QByteArray bar = QByteArray(filled, '#') + QByteArray(kBarWidth - filled, '-');
  std::fprintf(out_, "\r[%s] %s", bar.constData(), batch_texts::filesDone(done, total).toLocal8Bit().constData());
  std::fflush(out_);
  drawn_ = true;
  sinceDrawn_.start();
}

void ProgressBar::finish() {
  if (!drawn_) return;
  std::fprintf(out_, "\r\033[K");
  std::fflush(out_);
  drawn_ = false;
}
