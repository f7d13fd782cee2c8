#pragma once

// Readies Exiv2 once, before its first use on any thread: quiet (a damaged file's oddities would
// go to stderr), its XMP toolkit locked (it is not thread-safe otherwise), HEIF and AVIF read.
void startExiv2();
