#pragma once

#include <QList>
#include <QObject>
#include <QString>

// What a crash report carries besides the report itself.
struct CrashAttachment
{
    QString name;
    QString contentType;
    QByteArray data;
};

// Hooks of the crash reporter: before a report goes out the crash is
// counted as the usage event "Crashed"; the report carries the log file.
class CrashReportDelegate : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    void willSendReport();
    // The whole "log/VornCapture.log" beside the executable, read now.
    QList<CrashAttachment> attachments() const;
};

// Sets up crash reports: a crash is noted by the signal handler; at the
// next start the note is reported automatically (no dialog). The report
// goes to the build setting "crash/endpoint" with the build settings
// "crash/user_name" and "crash/user_email"; with no endpoint set nothing is
// sent and only the usage event (itself off without its settings) remains.
// Main thread, after the application object and before the logger.
void InitCrashReporter();

// The marker file of a crash, in the user's data folder.
QString CrashMarkerPath();
