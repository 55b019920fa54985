#pragma once

#include <QString>
#include <QStringList>

// The finished recordings whose move out of the record cache failed (the
// output folder full or gone at the stop), noted beside the cache lock. A
// recording left in the cache is either one of these or one a run that did
// not end was writing; the next start tells the user which it was.
class NotMovedRecordings
{
public:
    // Adds a recording still in the cache to the note. GUI thread.
    static void Note(const QString& cachedPath);
    // The noted recordings, and the note is gone; at start, while the
    // cache lock is held.
    static QStringList Take();
    // "record-cache-not-moved.txt" in the program's data folder, beside the
    // cache lock: clearing the cache leaves it.
    static QString NotePath();
};
