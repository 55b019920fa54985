#include "jobs/FFmpegWorkFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Hidden, and short so that it fits however long the output's name is.
const char* const kWorkFilePrefix = "/.unfinished-";
// Names tried before the folder is taken to refuse new files: a clash is
// one in 2^48 a try.
const int kNameTries = 16;
// How long a work file without its process's id in the name must have
// been left alone before it counts as stale. A running job writes its file
// every moment; a day leaves room for any that an older version still runs.
const qint64 kUnownedStaleSecs = 24 * 60 * 60;

// Whether the process is there (one of another user's counts too).
bool processRuns(qint64 pid)
{
    if (pid <= 0 || pid > INT32_MAX)
        return false;
    if (pid == qint64(::getpid()))
        return true;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

} // namespace

int RemoveStaleFFmpegWorkFiles(const QString& folder)
{
    // The prefix, the owning process's id and a dash (none in names of an
    // earlier version), the random part, then the output's suffix.
    static const QRegularExpression name(QStringLiteral("^\\.unfinished-(?:(\\d+)-)?[0-9a-z]+(?:\\.[^/]*)?$"));
    int removed = 0;
    const QStringList entries =
        QDir(folder).entryList({QStringLiteral(".unfinished-*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        const QRegularExpressionMatch m = name.match(entry);
        if (!m.hasMatch())
            continue;
        const QString path = folder + QLatin1Char('/') + entry;
        struct stat status {};
        // Never a link, a folder or a device, whatever its name.
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
            continue;
        const bool stale = m.captured(1).isEmpty()
            ? QDateTime::currentSecsSinceEpoch() - qint64(status.st_mtime) > kUnownedStaleSecs
            : !processRuns(m.captured(1).toLongLong());
        if (stale && ::unlink(QFile::encodeName(path).constData()) == 0)
            ++removed;
    }
    return removed;
}

QString CreateFFmpegWorkFile(const QString& output)
{
    const QFileInfo info(output);
    const QString suffix = info.suffix();
    RemoveStaleFFmpegWorkFiles(info.absolutePath());
    for (int i = 0; i < kNameTries; ++i) {
        const QString name = info.absolutePath() + QLatin1String(kWorkFilePrefix) + QString::number(::getpid())
            + QLatin1Char('-') + QString::number(QRandomGenerator::global()->generate64() & 0xffffffffffffULL, 36)
            + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
        // Made with the usual mode, which the user's umask narrows, as the
        // program would make the output itself: the file takes the
        // output's place.
        const int fd = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return name;
        }
        if (errno != EEXIST)
            return QString();
    }
    return QString();
}

bool CommitFFmpegWorkFile(const QString& workFile, const QString& output)
{
    // rename(2), not QFile::rename: it replaces an existing output in one
    // step, where a removal first could lose the older file and keep none.
    return std::rename(QFile::encodeName(workFile).constData(), QFile::encodeName(output).constData()) == 0;
}
