#include "PxTestAudio.h"

#include "PxTestEnv.h"

#include <QFile>
#include <QTest>

namespace PxTest {

bool makeTone(const QString& path, double frequency, double amplitude, double seconds, int rate, int channels)
{
    const QString expr = QStringLiteral("%1*sin(2*PI*%2*t)").arg(amplitude, 0, 'f', 4).arg(frequency, 0, 'f', 2);
    QString exprs = expr;
    for (int c = 1; c < channels; ++c)
        exprs += QLatin1Char('|') + expr;
    const ProgramResult r = runProgram(QStringLiteral("ffmpeg"),
        {QStringLiteral("-nostdin"), QStringLiteral("-y"), QStringLiteral("-loglevel"), QStringLiteral("error"),
         QStringLiteral("-f"), QStringLiteral("lavfi"),
         QStringLiteral("-i"), QStringLiteral("aevalsrc=%1:s=%2:d=%3").arg(exprs).arg(rate).arg(seconds),
         QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"), path});
    return r.finished && r.exitCode == 0;
}

TonePlayer::~TonePlayer()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
}

bool TonePlayer::play(const QString& sink, const QString& file)
{
    m_process = std::make_unique<QProcess>();
    m_process->setProgram(QStringLiteral("paplay"));
    m_process->setArguments({QStringLiteral("-d"), sink, file});
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->start();
    return m_process->waitForStarted(10000);
}

bool TonePlayer::wait(int timeoutMs)
{
    if (!m_process)
        return false;
    if (!m_process->waitForFinished(timeoutMs))
        return false;
    return m_process->exitStatus() == QProcess::NormalExit && m_process->exitCode() == 0;
}

ScopedNullSink::ScopedNullSink(const QString& name, int channels, int rate)
{
    const ProgramResult r = runProgram(QStringLiteral("pactl"),
        {QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
         QStringLiteral("sink_name=%1").arg(name), QStringLiteral("channels=%1").arg(channels),
         QStringLiteral("rate=%1").arg(rate),
         QStringLiteral("sink_properties=device.description=%1").arg(name)}, 10000);
    bool ok = false;
    const int module = QString::fromUtf8(r.out).trimmed().toInt(&ok);
    if (r.finished && r.exitCode == 0 && ok)
        m_module = module;
}

ScopedNullSink::~ScopedNullSink()
{
    if (m_module >= 0)
        runProgram(QStringLiteral("pactl"), {QStringLiteral("unload-module"), QString::number(m_module)}, 10000);
}

PrivateSoundServer::PrivateSoundServer()
{
    if (!m_dir.isValid())
        return;
    QFile config(m_dir.filePath(QStringLiteral("server.pa")));
    if (!config.open(QIODevice::WriteOnly))
        return;
    config.write(QStringLiteral(
        "load-module module-native-protocol-unix auth-anonymous=1 socket=%1\n"
        "load-module module-null-sink sink_name=system_sound rate=48000 channels=2\n"
        "load-module module-null-sink sink_name=mic_feed rate=48000 channels=2\n"
        "load-module module-remap-source source_name=microphone master=mic_feed.monitor\n"
        "set-default-sink system_sound\n"
        "set-default-source microphone\n").arg(m_dir.filePath(QStringLiteral("native"))).toUtf8());
    config.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_STATE_PATH"), m_dir.path());
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_dir.path());
    m_process.setProcessEnvironment(env);
    m_process.setStandardInputFile(QProcess::nullDevice());
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(m_dir.filePath(QStringLiteral("server.log")));
    m_process.start(QStringLiteral("pulseaudio"),
                    {QStringLiteral("-n"), QStringLiteral("-F"), config.fileName(), QStringLiteral("--daemonize=no"),
                     QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no")});
    if (!m_process.waitForStarted(10000))
        return;
    for (int tries = 0; tries < 100 && !m_ok; ++tries) {
        const ProgramResult r =
            runProgram(QStringLiteral("pactl"), {QStringLiteral("-s"), address(), QStringLiteral("info")}, 5000);
        m_ok = r.finished && r.exitCode == 0;
        if (!m_ok)
            QTest::qWait(100);
    }
}

PrivateSoundServer::~PrivateSoundServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            kill();
    }
}

QString PrivateSoundServer::address() const
{
    return QStringLiteral("unix:") + m_dir.filePath(QStringLiteral("native"));
}

void PrivateSoundServer::kill()
{
    m_process.kill();
    m_process.waitForFinished(5000);
}

} // namespace PxTest
