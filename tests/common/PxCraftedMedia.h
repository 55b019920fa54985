#pragma once

#include <QString>

// Files whose headers declare a picture far larger than their content, as
// hostile downloads do: made small, then their header's size rewritten.
namespace PxTest {

// Rewrites the width and height of the first video sample entry ("avc1")
// of an MP4 the ffmpeg program wrote; false when it has none.
bool declareMp4PictureSize(const QString& path, int width, int height);

// Writes a PNG signature and header declaring the size, with one empty
// picture row's data: no decoder should get as far as that.
bool writePngHeader(const QString& path, int width, int height);

// The rows of a table of files a tool must refuse on open, with the
// columns "file" (a name), "content" (its bytes; empty: a small real MP4
// whose header declares 16000 x 16000) and "message" (what the tool says).
void addUnopenableFileRows();
// Writes the row's file; false when it could not.
bool writeUnopenableFile(const QString& path, const QByteArray& content);

} // namespace PxTest
