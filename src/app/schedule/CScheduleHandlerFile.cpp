#include "schedule/CScheduleHandler.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QXmlStreamWriter>

#include "CPublicFunction.h"
#include "ConfigManager.h"

namespace {

const QString kScheduleDir = QStringLiteral("/schedule/");
const QString kScheduleFile = QStringLiteral("schedule.xml");

QString scheduleDir()
{
    const QString dir = ConfigManager::getInstance()->CacheDirPath() + kScheduleDir;
    PXBase::CPublicFunction::MakeDirPath(dir);
    return dir;
}

// A write cut short by a crash leaves its temporary file beside the real one.
void removeWriteLeftovers(const QString& dir)
{
    static const QRegularExpression leftover(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(kScheduleFile)));
    const QStringList names = QDir(dir).entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        if (leftover.match(name).hasMatch())
            QFile::remove(dir + name);
    }
}

ENState knownState(int state)
{
    switch (state) {
    case EN_STATE_ACTIVE:
    case EN_STATE_INACTIVE:
    case EN_STATE_EXPIRED:
        return ENState(state);
    default:
        // A state nobody can switch would neither run nor be switched off.
        return EN_STATE_INACTIVE;
    }
}

// A hand-edited screen or region must not make the recorder capture outside
// the screens it has.
void fitToScreens(CSchedule& plan)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return;
    if (plan.m_nIndex < 0 || plan.m_nIndex >= screens.size())
        plan.m_nIndex = 0;
    if (plan.IsFullScreen())
        return;
    const QRect bounds(QPoint(0, 0), screens.at(plan.m_nIndex)->geometry().size());
    const QRect clipped = plan.m_rect.intersected(bounds);
    plan.m_rect = clipped.isEmpty() ? QRect() : clipped;
}

// XML cannot carry most control characters nor unpaired surrogates: one of
// them in a name would make the whole file unreadable at the next start.
QString xmlText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.append(c).append(text.at(++i));
            continue;
        }
        const ushort u = c.unicode();
        const bool allowed = u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u < 0xD800) || (u > 0xDFFF && u < 0xFFFE);
        if (allowed)
            out.append(c);
    }
    return out;
}

int intAttribute(const QDomElement& element, const QString& name)
{
    return element.attribute(name).toInt();
}

} // namespace

QString CScheduleHandler::ScheduleFilePath()
{
    return scheduleDir() + kScheduleFile;
}

void CScheduleHandler::ReadSchedules()
{
    const QString path = ScheduleFilePath();
    removeWriteLeftovers(QFileInfo(path).path() + QLatin1Char('/'));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDomDocument document;
    if (!document.setContent(&file))
        return;
    file.close();

    for (QDomNode node = document.documentElement().firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!node.isElement())
            continue;
        const QDomElement element = node.toElement();
        CSchedule plan;
        const ENRepeat repeat = ENRepeat(intAttribute(element, QStringLiteral("repeat")));
        plan.m_strId = element.attribute(QStringLiteral("id"));
        plan.m_strTaskName = element.attribute(QStringLiteral("task_name"));
        plan.SetStartTime(repeat, element.attribute(QStringLiteral("start_time")));
        plan.m_strEndTime = element.attribute(QStringLiteral("end_time"));
        plan.m_nDuration = intAttribute(element, QStringLiteral("duration"));
        plan.m_enRepeat = repeat;
        plan.m_enState = knownState(intAttribute(element, QStringLiteral("state")));
        plan.m_strTips = element.attribute(QStringLiteral("tips"));
        plan.SetRect(element.attribute(QStringLiteral("rect")));
        plan.m_enAfter = ENAfter(intAttribute(element, QStringLiteral("after")));
        plan.m_strFile = element.attribute(QStringLiteral("file"));
        plan.m_nIndex = intAttribute(element, QStringLiteral("index"));
        fitToScreens(plan);
        m_schedules.append(plan);
    }
}

void CScheduleHandler::WriteSchedules()
{
    // Written with a fixed attribute order, so that the same plans always
    // give the same bytes, and in UTF-8 whatever the locale's encoding.
    QByteArray data;
    QXmlStreamWriter writer(&data);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("Resourse"));
    for (const CSchedule& plan : m_schedules)
        AddScheduleToElement(writer, plan);
    writer.writeEndElement();
    writer.writeEndDocument();

    QSaveFile file(ScheduleFilePath());
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(data);
    file.commit();
}

void AddScheduleToElement(QXmlStreamWriter& writer, const CSchedule& plan)
{
    writer.writeEmptyElement(QStringLiteral("schedule"));
    writer.writeAttribute(QStringLiteral("id"), xmlText(plan.m_strId));
    writer.writeAttribute(QStringLiteral("task_name"), xmlText(plan.m_strTaskName));
    writer.writeAttribute(QStringLiteral("start_time"), xmlText(plan.m_strStartTime));
    writer.writeAttribute(QStringLiteral("end_time"), xmlText(plan.m_strEndTime));
    writer.writeAttribute(QStringLiteral("duration"), QString::number(plan.m_nDuration));
    writer.writeAttribute(QStringLiteral("repeat"), QString::number(plan.m_enRepeat));
    writer.writeAttribute(QStringLiteral("state"), QString::number(plan.m_enState));
    writer.writeAttribute(QStringLiteral("tips"), xmlText(plan.m_strTips));
    writer.writeAttribute(QStringLiteral("rect"), plan.GetRect());
    writer.writeAttribute(QStringLiteral("after"), QString::number(plan.m_enAfter));
    writer.writeAttribute(QStringLiteral("file"), xmlText(plan.m_strFile));
    writer.writeAttribute(QStringLiteral("index"), QString::number(plan.m_nIndex));
}
