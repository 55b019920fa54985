#include "screensettle/CScreenSettle.h"

#include "screensettle/CXcbRepaintWatch.h"
#include "shape/CWindowShape.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

namespace {

// How often the wait looks whether the repaint came: the events arrive
// between looks, so shorter only wakes the thread more.
constexpr int kPollMs = 2;

CScreenSettle::Settler& testSettler()
{
    static CScreenSettle::Settler settler;
    return settler;
}

bool IsX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

} // namespace

CScreenSettle::CScreenSettle()
{
    m_clock.start();
    if (testSettler() || !IsX11())
        return;
    CXcbRepaintWatch* watch = CXcbRepaintWatch::getInstance();
    // The watch is asked for behind our hide requests, before anything
    // sends them, so every paint it sees comes after them. The round trips
    // return once the server has unmapped the windows (and, without a
    // manager, painted what they uncovered).
    watch->BeginWatch();
    m_bWatching = CWindowShape::CompositorRunning();
    if (!m_bWatching)
        watch->EndWatch();
    QGuiApplication::sync();
}

CScreenSettle::~CScreenSettle()
{
    if (m_bWatching)
        CXcbRepaintWatch::getInstance()->EndWatch();
}

void CScreenSettle::Finish()
{
    if (m_bFinished)
        return;
    m_bFinished = true;
    if (testSettler()) {
        testSettler()();
        return;
    }
    if (!m_bWatching)
        return;
    CXcbRepaintWatch* watch = CXcbRepaintWatch::getInstance();
    // The unmaps came before the round trip's answer: handled in this pass.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // A window hidden a moment before the watch may not be painted over yet.
    const QRegion uncovered = watch->UncoveredWithin(int(m_clock.elapsed()) + kRepaintLimitMs);
    if (!uncovered.isEmpty() && !watch->Repainted(uncovered) && m_clock.elapsed() < kRepaintLimitMs) {
        QEventLoop loop;
        QTimer poll;
        poll.setTimerType(Qt::PreciseTimer);
        QObject::connect(&poll, &QTimer::timeout, &loop, [&]() {
            if (watch->Repainted(uncovered) || m_clock.elapsed() >= kRepaintLimitMs)
                loop.quit();
        });
        poll.start(kPollMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    watch->EndWatch();
    m_bWatching = false;
}

void CScreenSettle::Settle()
{
    CScreenSettle settle;
    settle.Finish();
}

void CScreenSettle::Prepare()
{
    if (!testSettler() && IsX11())
        CXcbRepaintWatch::getInstance();
}

void CScreenSettle::setForTests(Settler settler)
{
    testSettler() = std::move(settler);
}
