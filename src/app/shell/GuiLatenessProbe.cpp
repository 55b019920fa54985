#include "shell/GuiLatenessProbe.h"

#include <QCoreApplication>
#include <QDebug>
#include <QInputEvent>

#include <time.h>

namespace {

// A stamp further off than this is taken for one of another clock (a
// remote X server's) and not counted.
constexpr qint64 kPlausibleAgeMs = 60000;

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

} // namespace

GuiLatenessProbe::GuiLatenessProbe(QObject* parent)
    : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kTickMs);
    connect(&m_timer, &QTimer::timeout, this, &GuiLatenessProbe::Tick);
}

void GuiLatenessProbe::Watch(const QString& what, int spanMs)
{
    if (m_timer.isActive())
        Finish();
    m_strWhat = what;
    m_nWorstMs = 0;
    m_nWorstInputMs = -1;
    m_nInputEvents = 0;
    m_clock.start();
    m_nLastMs = 0;
    m_nEndMs = spanMs;
    m_timer.start();
    // Only while it watches: every event of the program passes the filter.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

qint64 GuiLatenessProbe::InputAgeMs(quint64 timestamp)
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const quint32 nowMs = quint32(quint64(now.tv_sec) * 1000 + quint64(now.tv_nsec) / 1000000);
    // The server's time is 32 bits of milliseconds and wraps.
    const qint32 age = qint32(nowMs - quint32(timestamp));
    return age < 0 || age > kPlausibleAgeMs ? -1 : qint64(age);
}

bool GuiLatenessProbe::eventFilter(QObject* watched, QEvent* event)
{
    // An event reaches the filter once for every object it is passed on
    // to: only the first delivery, to a window, is its handling.
    if (IsUserInput(event->type()) && watched->isWindowType()) {
        const qint64 age = InputAgeMs(static_cast<QInputEvent*>(event)->timestamp());
        if (age >= 0) {
            m_nWorstInputMs = qMax(m_nWorstInputMs, age);
            ++m_nInputEvents;
        }
    }
    return QObject::eventFilter(watched, event);
}

void GuiLatenessProbe::Tick()
{
    const qint64 now = m_clock.elapsed();
    m_nWorstMs = qMax(m_nWorstMs, now - m_nLastMs - kTickMs);
    m_nLastMs = now;
    if (now >= m_nEndMs)
        Finish();
}

void GuiLatenessProbe::Finish()
{
    m_timer.stop();
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
    qInfo().noquote() << QStringLiteral("GUI thread late by at most %1 ms during the %2").arg(m_nWorstMs).arg(m_strWhat);
    qInfo().noquote() << QStringLiteral("input handled at most %1 ms after the X server took it during the %2 (%3 "
                                        "events)")
                             .arg(m_nWorstInputMs)
                             .arg(m_strWhat)
                             .arg(m_nInputEvents);
}
