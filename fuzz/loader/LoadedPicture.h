#pragma once

#include "platform/ImageLoader.h"

// What loadPicture promises of any file, checked for a fuzzer: a picture or a reason, 32-bit
// pixels no smaller than where the picture is drawn, and at full size its natural size.
void checkLoaded(const LoadResult& result, DrawArea area);
