#pragma once

#include <QDateTime>
#include <QSize>
#include <QString>

// What a video's container says of its picture track, before any frame is decoded.
struct VideoInfo {
  double seconds = 0;  // the length the container claims; 0 when it does not say
  QSize display;       // the frames' size as shown: sample aspect ratio applied, turned upright
  int clockwiseTurn = 0;  // 0, 90, 180 or 270: how the stored frames are turned to stand upright
  QString codec;          // as people know it (video_formats::codecName)
  QDateTime created;      // the container's creation time, in local time; invalid when not given
};
