/*
 * Looks the volume control up on the search path and starts it detached, so it keeps running after
 * this program ends. A test's runner replaces the start but not the lookup.
 */
#include "soundsettings/CSoundSettingsPane.h"

#include <QProcess>
#include <QStandardPaths>

namespace {
CSoundSettingsPane::Runner& testRunner()
{
    static CSoundSettingsPane::Runner runner;
    return runner;
}
}

QString CSoundSettingsPane::Program()
{
    return QStandardPaths::findExecutable(QStringLiteral("pavucontrol"));
}

bool CSoundSettingsPane::Open()
{
    const QString program = Program();
    if (program.isEmpty())
        return false;
    // Reached only once the program was found, so a runner is not called where it is not
    // installed.
    if (testRunner())
        return testRunner()(program, {});
    return QProcess::startDetached(program, {});
}

void CSoundSettingsPane::setForTests(Runner runner)
{
    testRunner() = std::move(runner);
}
