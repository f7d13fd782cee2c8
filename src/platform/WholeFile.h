#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// Whether a picture file has all its bytes yet. A file closed by its writer may still be only a
// part of itself: a copy resumed, a writer that opens it again to append. Judged by the file's
// own structure where walking it is cheap, by its content and never its name:
//  - JPEG: segment after segment, over the scans' coded data, to the end-of-image marker that
//    follows the last scan. What comes after that marker (padding a camera adds, the second
//    picture of an MPO, a phone's video) is no part of the picture read, so it is not waited for.
//  - PNG: chunk after chunk to a complete IEND.
//  - GIF: block after block to the trailer.
//  - WebP and AVI: at least as long as their RIFF lists say; BMP: as its file header says.
//  - Matroska and WebM: the EBML header and segments fill the file to its end. A segment whose
//    size is left unknown (a live recording's) never reads whole this way and is taken once it
//    settles.
//  - HEIF, AVIF and other files of ISO boxes: the top-level boxes fill the file to its end and
//    include the media data. A picture kept in the metadata box alone (rare) never reads whole
//    this way and is taken once it settles.
// Any other format (TIFF and the RAWs built on it, ...) has no such end to find cheaply: it
// is decoded small, and is whole when it reads with no part missing. A damaged file reads as not
// whole, as does an empty one or one that is gone or is no regular file.
namespace whole_file {

bool isWhole(const QString& path);

// Whether a file's bytes reach the end its format's structure gives (JPEG, PNG, GIF, WebP, AVI,
// BMP, ISO boxes and EBML, as above); nullopt for a format that has no such end to find cheaply.
std::optional<bool> reachesItsEnd(QByteArrayView bytes);

}  // namespace whole_file
