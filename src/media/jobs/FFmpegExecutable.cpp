#include "jobs/FFmpegExecutable.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
const char* const kProgramName = "ffmpeg";
}

QString GetFFmpegExecutable()
{
    if (QCoreApplication::instance()) {
        const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(kProgramName);
        if (QFileInfo::exists(beside))
            return beside;
    }
    return QLatin1String(kProgramName);
}

QString ResolveFFmpegProgram()
{
    const QString program = GetFFmpegExecutable();
    if (QFileInfo(program).isAbsolute())
        return program;
    const QString found = QStandardPaths::findExecutable(program);
    return found.isEmpty() ? program : found;
}
