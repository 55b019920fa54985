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
        QStringList moved;      // cut off by a run that did not end: where they are now
        QStringList finished;   // finished, but not moved at their end: where they are now
        QStringList kept;       // those that could not be moved, still in the cache
        bool IsEmpty() const { return moved.isEmpty() && finished.isEmpty() && kept.isEmpty(); }
    };

    // Moves every recording of the cache's "video" and "audio" folders into
    // the output folder's folder of the same name, never over a file there
    // (a name that is taken gets a number). Logs each. finished names the
    // cached recordings known to have ended; the others were cut off. Only
    // while no recording is being written into the cache: with the cache
    // lock held, before any recording starts.
    static Outcome MoveToOutput(const QString& cacheFolder, const QString& outputFolder,
                                const QStringList& finished = QStringList());
    // The same at start, from how the last run ended: a run that ended left
    // only recordings it could not move, and one that did not end those it
    // noted so (NotMovedRecordings) besides what it was writing. Those that
    // still cannot move stay noted.
    static Outcome MoveLeftRecordings(const QString& cacheFolder, const QString& outputFolder, bool lastRunEnded);

    // Removes what conversions of an earlier run that did not end left
    // unfinished in the cache's "video" and "audio" folders (their work
    // files, which nobody finishes or lists); gives how many went. Those of
    // a conversion still running stay.
    static int RemoveUnfinishedConversions(const QString& cacheFolder);

    // What the user is told, once, of an outcome that is not empty.
    static QString NoticeText(const Outcome& outcome);
};
