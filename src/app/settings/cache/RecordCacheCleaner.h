#pragma once

#include <QString>

// Empties the record cache folder ("temp" in the program's data folder),
// where recordings are written before they are moved to the output folder.
// The folder is removed only when it is what it claims to be: an absolute
// path ending in "/temp" directly in the program's own data folder, itself
// no symbolic link. Links inside it are removed as links; what they point
// to is never touched.
class RecordCacheCleaner
{
public:
    // The data folder the cache must sit in.
    static QString DataFolder();

    // Whether path is a record cache folder that may be removed.
    static bool IsSafeCachePath(const QString& path, const QString& dataFolder);

    // Removes the folder with everything in it; true when nothing of it is
    // left. An unsafe path is refused (false) and left alone; a missing
    // folder counts as removed. Any thread.
    static bool Remove(const QString& path, const QString& dataFolder);

    // Makes the folder again with its "video", "audio" and "screenshot"
    // sub-folders; true when all four exist.
    static bool Recreate(const QString& path);
};
