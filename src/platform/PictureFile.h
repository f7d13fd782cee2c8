#pragma once

#include <QString>

// Which frame of a video a cell shows: its representative frame, or the index-th of count frames
// spread at even intervals over it. A picture file has one picture and ignores it.
struct FrameChoice {
  int index = 0;
  int count = 0;  // 0: the representative frame

  bool spread() const { return count > 0; }
  bool operator==(const FrameChoice&) const = default;
};

// What one cell takes its picture from: a file, and for a video the frame.
struct PictureFile {
  QString path;
  FrameChoice frame{};

  PictureFile() = default;
  // Implicit: a path alone is a picture, or a video by its representative frame.
  PictureFile(QString path, FrameChoice frame = {}) : path(std::move(path)), frame(frame) {}
  bool operator==(const PictureFile&) const = default;
};
