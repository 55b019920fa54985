#include "screensettle/CScreenSettle.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

namespace {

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
    // Flushes our requests and waits for the server's answer: the hidden
    // windows are unmapped once it returns.
    if (!testSettler() && IsX11())
        QGuiApplication::sync();
    m_clock.start();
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
    if (!IsX11())
        return;
    const qint64 left = kRepaintAllowanceMs - m_clock.elapsed();
    if (left <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(int(left), &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void CScreenSettle::Settle()
{
    CScreenSettle settle;
    settle.Finish();
}

void CScreenSettle::setForTests(Settler settler)
{
    testSettler() = std::move(settler);
}
