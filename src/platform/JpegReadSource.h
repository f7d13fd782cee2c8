#pragma once

#include <cstdint>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

// Feeds libjpeg from the start of a file descriptor through pread() (wherever others left its
// offset) into a 64 KiB buffer each thread allocates
// once and reuses, rather than from a mapping of the file: a mapped file that another program
// truncates kills the reader with SIGBUS, and a mapping costs a page fault for every 4 KB of every
// photo. At the end of the data, as libjpeg's own file source does, it warns (JWRN_JPEG_EOF) and
// supplies an end-of-image marker, so a truncated file still decodes what it holds.
struct JpegReadSource {
  jpeg_source_mgr pub;
  int descriptor;
  std::int64_t consumed = 0;  // bytes read so far
  bool endedEarly = false;    // libjpeg wanted more than the file held
  int readError = 0;          // errno of a failed read, 0 when none failed
};

// Points info's data source at source, which must outlive the decompression.
void useReadSource(j_decompress_ptr info, JpegReadSource* source, int descriptor);
