#pragma once

#include <QString>

// Notes a crash of this process for the next start: on a fatal signal it
// writes a marker file (with async-signal-safe calls only), then lets the
// signal end the process as it would have. The next start finds the marker
// and reports the crash.
class CrashSignalHandler
{
public:
    // Installs the handler for SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT.
    // Main thread, once, early.
    static bool Install(const QString& markerPath);
    // True when a previous run left the marker; TakeMarker removes it.
    static bool HasMarker(const QString& markerPath);
    static bool TakeMarker(const QString& markerPath);
};
