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

} // namespace RecordingNotices
