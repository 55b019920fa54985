#pragma once

#include <cstdio>

// A process-wide file logger of the media library. get() with a path creates
// it on first use; printf() and the destructor are safe from any thread, but
// the first get() must come before any concurrent use.
class AMLog
{
public:
    // The one logger. Without a logger and with a path, opens path for
    // writing (truncated) and creates the logger; returns nullptr when the
    // file cannot be opened. With a logger, returns it and ignores path.
    static AMLog* get(const char* path = nullptr);

    // Formats like printf into the file and flushes it. Any thread.
    void printf(const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;

    // Closes the file and forgets the current logger. Any thread.
    ~AMLog();

    AMLog(const AMLog&) = delete;
    AMLog& operator=(const AMLog&) = delete;

private:
    explicit AMLog(FILE* fp);

    FILE* _fp;
    static AMLog* _log;
};
