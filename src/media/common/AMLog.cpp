#include "common/AMLog.h"

#include <cstdarg>
#include <mutex>

AMLog* AMLog::_log = nullptr;

namespace {
std::mutex& log_lock()
{
    static std::mutex lock;
    return lock;
}
} // namespace

AMLog::AMLog(FILE* fp)
    : _fp(fp)
{
    _log = this;
}

AMLog::~AMLog()
{
    std::lock_guard<std::mutex> guard(log_lock());
    if (_fp) {
        fclose(_fp);
        _fp = nullptr;
    }
    if (_log == this)
        _log = nullptr;
}

AMLog* AMLog::get(const char* path)
{
    if (!_log && path && *path) {
        FILE* fp = fopen(path, "w");
        if (!fp)
            return nullptr;
        new AMLog(fp);
    }
    return _log;
}

void AMLog::printf(const char* format, ...)
{
    std::lock_guard<std::mutex> guard(log_lock());
    if (!_fp)
        return;
    va_list args;
    va_start(args, format);
    vfprintf(_fp, format, args);
    va_end(args);
    fflush(_fp);
}
