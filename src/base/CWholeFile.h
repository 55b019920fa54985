#pragma once

#include <QByteArray>
#include <QString>

namespace PXBase {

// Replaces a file with new content in one step, through a file beside it
// renamed over it: a crash or a full disk leaves the old content whole.
class CWholeFile
{
public:
    // True when every byte reached the disk and the file was replaced; false
    // (the old file untouched, nothing left beside it) otherwise, with the
    // reason in error when given.
    static bool Write(const QString& path, const QByteArray& data, QString* error = nullptr);
};

} // namespace PXBase
