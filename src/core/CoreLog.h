#pragma once

#include <QString>

// The framework's log lines: the message followed by " ##:function:line##",
// as every line of the recorder's log reads.
namespace PXCoreLog {
void Info(const QString& message, const char* function, int line);
void Error(const QString& message, const char* function, int line);
} // namespace PXCoreLog

#define PX_CORE_INFO(message) PXCoreLog::Info((message), __func__, __LINE__)
#define PX_CORE_ERROR(message) PXCoreLog::Error((message), __func__, __LINE__)
