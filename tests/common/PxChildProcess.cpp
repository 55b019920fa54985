#include "PxChildProcess.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <unistd.h>

namespace PxTest {

char childProcessState(const QByteArray& name)
{
    const QByteArray parent = QByteArray::number(qint64(getpid()));
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold blanks, so the
        // fields after it are read from its closing parenthesis on.
        const QByteArray line = stat.readAll();
        const int open = line.indexOf('(');
        const int close = line.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        const QList<QByteArray> rest = line.mid(close + 2).split(' ');
        if (rest.size() < 2 || rest.at(1) != parent || line.mid(open + 1, close - open - 1) != name)
            continue;
        return rest.at(0).isEmpty() ? 0 : rest.at(0).at(0);
    }
    return 0;
}

qint64 endedProcessId()
{
    QProcess program;
    program.start(QStringLiteral("true"), QStringList());
    if (!program.waitForStarted())
        return -1;
    const qint64 id = program.processId();
    program.waitForFinished();
    return id;
}

} // namespace PxTest
