#include "PxSmallVolume.h"

#include "PxTestEnv.h"

namespace PxTest {

SmallVolume::SmallVolume(int kilobytes, bool readOnly)
{
    if (!m_dir.isValid())
        return;
    const QString options = QStringLiteral("size=%1k,mode=0777%2").arg(kilobytes).arg(readOnly ? ",ro" : "");
    const ProgramResult r = runProgram(QStringLiteral("mount"),
        {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), options, QStringLiteral("tmpfs"), m_dir.path()},
        30000);
    m_bMounted = r.finished && r.exitCode == 0;
}

SmallVolume::~SmallVolume()
{
    if (m_bMounted)
        runProgram(QStringLiteral("umount"), {QStringLiteral("-l"), m_dir.path()}, 30000);
}

} // namespace PxTest
