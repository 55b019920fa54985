#include "shell/GuiLatenessProbe.h"

#include <QDebug>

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
    m_clock.start();
    m_nLastMs = 0;
    m_nEndMs = spanMs;
    m_timer.start();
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
    qInfo().noquote() << QStringLiteral("GUI thread late by at most %1 ms during the %2").arg(m_nWorstMs).arg(m_strWhat);
}
