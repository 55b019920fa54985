#pragma once

#include <QString>

// What the user is told when a recording did not end as asked, in the
// same words wherever it is noticed.
namespace RecordingNotices {

// A write the disk refused ended the recording; what was written is kept.
QString DiskFullText();
// The finished recording is not in the chosen format (a conversion that
// could not be completed); kept names where it is.
QString NotConvertedText(const QString& format, const QString& kept);

// A finished recording could not be moved out of the record cache; kept
// names where it is (native separators).
QString NotMovedText(const QString& kept);
// A run that did not end left recordings, now in the output folder at
// saved (native separators).
QString InterruptedText(const QString& saved);
// Finished recordings that could not be moved at their end are in the
// output folder now, at saved (native separators).
QString MovedLaterText(const QString& saved);

// The output folder of the settings cannot take recordings (not a full
// path, or not writable); they go to the folder used instead.
QString OutputFolderRefusedText(const QString& refused, const QString& used);

} // namespace RecordingNotices
