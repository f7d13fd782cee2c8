#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// File names on Linux are bytes, not text: a name copied from an old camera card or a Windows
// share may hold bytes that are not UTF-8. Qt decodes such a name lossily (and its directory
// listing leaves it out), so it could never be opened again. These two functions carry every
// name through a QString and back unchanged: valid UTF-8 decodes as text, and each byte that is
// not becomes a lone surrogate U+DC80 + byte, which no real text contains.
namespace native_path {

QString decode(const QByteArray& bytes);
QByteArray encode(const QString& path);

// The path of a local file: URL with its bytes kept (QUrl::toLocalFile decodes them lossily).
QString localFilePath(const QUrl& url);

}  // namespace native_path
