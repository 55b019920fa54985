#pragma once

#include <QString>
#include <QStringList>

// Recordings an earlier run left in the record cache: one that did not end
// (a crash, SIGKILL, a power cut) was still writing them, or their move to
// the output folder failed. The writer keeps a recording playable as it
// goes, so what was recorded up to the end is there; without this it would
// lie hidden in the cache, unlisted. At the next start, once the cache lock
// is held, each is moved to the output folder, where the recordings list
// finds it; one that still cannot move stays, and the user is told where.
class InterruptedRecordings
{
public:
    struct Outcome
    {
        QStringList moved;   // where the recordings are now
        QStringList kept;    // those that could not be moved, still in the cache
        bool IsEmpty() const { return moved.isEmpty() && kept.isEmpty(); }
    };

    // Moves every recording of the cache's "video" and "audio" folders into
    // the output folder's folder of the same name, never over a file there
    // (a name that is taken gets a number). Logs each. Only while no
    // recording is being written into the cache: with the cache lock held,
    // before any recording starts.
    static Outcome MoveToOutput(const QString& cacheFolder, const QString& outputFolder);

    // Removes what conversions of an earlier run that did not end left
    // unfinished in the cache's "video" and "audio" folders (their work
    // files, which nobody finishes or lists); gives how many went. Those of
    // a conversion still running stay.
    static int RemoveUnfinishedConversions(const QString& cacheFolder);

    // What the user is told, once, of an outcome that is not empty.
    static QString NoticeText(const Outcome& outcome);
};
