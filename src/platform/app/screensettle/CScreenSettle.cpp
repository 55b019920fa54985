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

} // namespace

void CScreenSettle::Settle()
{
    if (testSettler()) {
        testSettler()();
        return;
    }
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    // Flushes our requests and waits for the server's answer: the hidden
    // windows are unmapped once it returns.
    QGuiApplication::sync();
    QEventLoop loop;
    QTimer::singleShot(kRepaintAllowanceMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void CScreenSettle::setForTests(Settler settler)
{
    testSettler() = std::move(settler);
}
