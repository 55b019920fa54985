#include "ScopedCompositor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QThread>
#include <QX11Info>

ScopedCompositor::ScopedCompositor()
{
    if (!QX11Info::isPlatformX11() || QX11Info::isCompositingManagerRunning())
        return;
    // Simple compositing without shadows, so pixels stay the window's own.
    m_process.start("xcompmgr", {"-n"});
    if (!m_process.waitForStarted(10000))
        return;
    QDeadlineTimer deadline(20000);
    while (!QX11Info::isCompositingManagerRunning() && !deadline.hasExpired()
           && m_process.state() == QProcess::Running) {
        // Qt learns of the new selection owner through an event.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
}

ScopedCompositor::~ScopedCompositor()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool ScopedCompositor::isRunning() const
{
    return QX11Info::isPlatformX11() && QX11Info::isCompositingManagerRunning();
}

void addCompositorRows()
{
    QTest::addColumn<bool>("composited");
    QTest::newRow("xcompmgr") << true;
    QTest::newRow("bare") << false;
}

std::unique_ptr<ScopedCompositor> compositorForRow(bool composited, bool* asAsked)
{
    std::unique_ptr<ScopedCompositor> compositor;
    if (composited)
        compositor = std::make_unique<ScopedCompositor>();
    // One stopped for the row before may take a moment to let its
    // selection go.
    QDeadlineTimer deadline(composited ? 0 : 5000);
    while (!composited && QX11Info::isCompositingManagerRunning() && !deadline.hasExpired())
        QTest::qWait(50);
    *asAsked = (QX11Info::isPlatformX11() && QX11Info::isCompositingManagerRunning()) == composited;
    return compositor;
}
