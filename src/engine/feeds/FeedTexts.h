#pragma once

#include <QString>

// What a watched folder's end or refusal is called, each text defined once; both front ends say
// it. Japanese at the source, translated like the program's other texts.
namespace feed_texts {
QString folderGone(const QString& folder);
QString cannotWatch(const QString& folder, const QString& reason);
// A watch ends when what keeps its files safe (the kept page, its journal) cannot be written.
QString notWritten(const QString& path, const QString& reason);
}  // namespace feed_texts
