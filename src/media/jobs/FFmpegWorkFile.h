#pragma once

#include <QString>

// A job writes to a work file beside its output and puts it in the output's
// place only once it succeeded: the program's "-y" would otherwise empty an
// older file of the same name at once, and a stopped or failed run would
// leave a truncated file under the name. The work file keeps the output's
// suffix, from which the program takes the container. Shared by the media
// engine and the tools; any thread.

// Creates an empty work file of a name no other file has in the output's
// folder and gives its path; empty when the folder takes no new file. The
// name holds the id of the process whose job writes it; the stale work
// files of the folder are removed first.
#if defined(__GNUC__)
__attribute__((visibility("hidden")))
#endif
QString CreateFFmpegWorkFile(const QString& output);

// Moves the finished work file over the output in one step (an older
// output is replaced); false when the move failed, the work file then
// being left where it is.
#if defined(__GNUC__)
__attribute__((visibility("hidden")))
#endif
bool CommitFFmpegWorkFile(const QString& workFile, const QString& output);

// Removes the work files of the folder whose job no longer runs: the
// process named in the name has ended (a crash or a kill during the job
// left them behind), or, for a name without a process (written by an
// earlier version), the file has not been written to for a long while.
// Only regular files of our own names go; gives how many did.
#if defined(__GNUC__)
__attribute__((visibility("hidden")))
#endif
int RemoveStaleFFmpegWorkFiles(const QString& folder);
