#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Short videos made at test time through libavcodec and libavformat, so no third-party clip is
// ever needed. Every frame counts itself: red, green / blue, white quarters, crossed by a band
// whose grey level is the frame's index, so a test tells which frame it was shown and which way up.
struct VideoEncoding {
  const char* container = "mp4";  // libavformat's name for the muxer
  const char* codec = "mpeg4";    // libavcodec's name for the encoder
  QSize stored{64, 48};           // the frames as coded
  int frames = 20;
  int framesPerSecond = 10;
  int keyFrameEvery = 5;
  int clockwiseTurn = 0;          // the display matrix's turn of the stored frames, as shown
  QSize sampleAspect{1, 1};       // the width : height of a stored pixel
  int blankFrames = 0;            // the first frames one flat grey, as a fade from nothing starts
  const char* creationTime = nullptr;  // the container's creation_time tag, ISO 8601 in UTC
};

// The size the clip's frames are shown at: sample aspect applied, then turned.
QSize displaySize(const VideoEncoding& how);

// Frame index of frames, as it is shown (upright, at its display size).
QImage counterFrame(int index, int frames, QSize shown);

// The index the band of a frame shown upright counts; -1 when the middle is no band of grey.
int counterShown(const QImage& upright, int frames);

// The clip: each counter frame (or blank one) turned back and squeezed by the sample aspect as a
// camera stores it. Empty, with the reason in *error, when this machine's libraries cannot make it.
QByteArray encodeVideo(const VideoEncoding& how, QString* error);

// A second of silence, AAC in an MP4 container: a file with sound and no picture.
QByteArray encodeAudioOnly(QString* error);

// A Matroska clip claiming to last this long (its Segment Info's Duration rewritten), its
// frames and index as they were. Empty when the clip has no 8-byte Duration.
QByteArray withClaimedLength(const QByteArray& matroska, double seconds);

// The clip with its mdat box's payload (every coded frame) overwritten with zeros, its index and
// header intact: a stream that yields no frame. Empty when the clip has no mdat box.
QByteArray framesZeroed(const QByteArray& mp4);

// The MPEG-2 clip with every sequence header (and its extension) declaring frames of this size,
// up to 16383 a side: a few bytes claiming far more pixels than the coded frames hold. Empty when
// the clip has no sequence header.
QByteArray withDeclaredSize(const QByteArray& mpeg2, QSize declared);
