#include "schedule/CScheduleHandler.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "CPublicFunction.h"
#include "CWholeFile.h"
#include "ConfigManager.h"
#include "LoggerObject.h"

namespace {

const QString kScheduleDir = QStringLiteral("/schedule/");
const QString kScheduleFile = QStringLiteral("schedule.xml");
// The store writes two levels (the root and its plans). A file nested far
// deeper was not written by it; the bound only keeps such a file from being
// walked to its end.
constexpr int kMaxDepth = 32;
// About 25,000 plans of ordinary length: far more than anyone keeps, and
// small enough that a file filled by something else is not held in memory.
constexpr qint64 kMaxFileBytes = 8 * 1024 * 1024;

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

int intAttribute(const QXmlStreamAttributes& attributes, const QString& name)
{
    return attributes.value(name).toInt();
}

CSchedule planOf(const QXmlStreamAttributes& attributes)
{
    const auto text = [&attributes](const char* name) { return attributes.value(QLatin1String(name)).toString(); };
    CSchedule plan;
    const ENRepeat repeat = ENRepeat(intAttribute(attributes, QStringLiteral("repeat")));
    plan.m_strId = text("id");
    plan.m_strTaskName = text("task_name");
    plan.SetStartTime(repeat, text("start_time"));
    plan.m_strEndTime = text("end_time");
    plan.m_nDuration = intAttribute(attributes, QStringLiteral("duration"));
    plan.m_enRepeat = repeat;
    plan.m_enState = knownState(intAttribute(attributes, QStringLiteral("state")));
    plan.m_strTips = text("tips");
    plan.SetRect(text("rect"));
    plan.m_enAfter = ENAfter(intAttribute(attributes, QStringLiteral("after")));
    plan.m_strFile = text("file");
    // Kept as stored, even for a screen that is not there now: a plan made
    // for a second monitor stays on it across a start without it, and is
    // placed on the screens there are when it runs.
    plan.m_nIndex = intAttribute(attributes, QStringLiteral("index"));
    return plan;
}

// Reads the plans in one pass without recursion, so that no nesting can
// exhaust the stack; the plans before a fault are kept. Returns the fault,
// empty when the whole file was read.
QString readPlans(QIODevice& file, QList<CSchedule>& plans)
{
    QXmlStreamReader reader(&file);
    int depth = 0;
    QXmlStreamAttributes open;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (++depth > kMaxDepth)
                return QStringLiteral("nested deeper than %1 elements").arg(kMaxDepth);
            // Every element under the root is a plan, whatever its name.
            if (depth == 2)
                open = reader.attributes();
        } else if (token == QXmlStreamReader::EndElement) {
            // A plan counts once its element is closed: one cut short or
            // holding the fault is not a plan.
            if (depth-- == 2)
                plans.append(planOf(open));
        }
    }
    if (reader.hasError())
        return QStringLiteral("%1 at line %2").arg(reader.errorString()).arg(reader.lineNumber());
    return QString();
}

// One start tag alone, as a document of its own: false when it is not
// well-formed UTF-8 XML, else its attributes.
bool readTag(QByteArray tag, bool selfClosing, QXmlStreamAttributes& attributes)
{
    if (!selfClosing)
        tag.insert(tag.size() - 1, '/');
    QXmlStreamReader reader(QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>") + tag
                            + QByteArrayLiteral("</r>"));
    int elements = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && ++elements == 2)
            attributes = reader.attributes();
    }
    return !reader.hasError() && elements == 2;
}

// Whether what follows "<" can begin an element's name.
bool startsAName(const QByteArray& tag)
{
    const char c = tag.size() > 1 ? tag.at(1) : 0;
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || (c & 0x80);
}

// The plans of a file the reader stopped in, each element under the root
// taken on its own: one bad byte or one malformed plan costs that plan, not
// the ones after it. Tags are found by their brackets (the writer escapes
// both inside values); a tag cut short, or holding a bracket, is no plan.
QList<CSchedule> recoverPlans(const QByteArray& data)
{
    QList<CSchedule> plans;
    int depth = 0;
    QByteArray open;
    bool openBad = false;
    int pos = 0;
    const auto skipTo = [&data](int from, const char* end) {
        const int at = data.indexOf(end, from);
        return at < 0 ? -1 : at + int(qstrlen(end));
    };
    for (int lt = data.indexOf('<', pos); lt >= 0; lt = data.indexOf('<', pos)) {
        if (data.mid(lt, 4) == "<!--")
            pos = skipTo(lt + 4, "-->");
        else if (data.mid(lt, 9) == "<![CDATA[")
            pos = skipTo(lt + 9, "]]>");
        else if (data.mid(lt, 2) == "<?")
            pos = skipTo(lt + 2, "?>");
        else if (data.mid(lt, 2) == "<!")
            pos = skipTo(lt + 2, ">");
        else {
            const int gt = data.indexOf('>', lt + 1);
            if (gt < 0)
                break;
            const int next = data.indexOf('<', lt + 1);
            if (next >= 0 && next < gt) {
                // A tag cut short: the plan it belongs to is bad.
                if (depth >= 2)
                    openBad = true;
                pos = next;
                continue;
            }
            const QByteArray tag = data.mid(lt, gt - lt + 1);
            pos = gt + 1;
            if (tag.startsWith("</")) {
                QXmlStreamAttributes attributes;
                if (depth == 2 && !openBad && readTag(open, false, attributes))
                    plans.append(planOf(attributes));
                depth = qMax(0, depth - 1);
                continue;
            }
            // Stray brackets are no element: the plan they lie in is bad.
            if (!startsAName(tag)) {
                openBad = openBad || depth >= 2;
                continue;
            }
            const bool selfClosing = tag.endsWith("/>");
            QXmlStreamAttributes attributes;
            if (++depth == 2) {
                if (selfClosing && readTag(tag, true, attributes))
                    plans.append(planOf(attributes));
                open = tag;
                openBad = false;
            } else if (depth > 2 && !openBad) {
                // Past the first fault of a plan nothing more of it is read.
                openBad = depth > kMaxDepth || !readTag(tag, selfClosing, attributes);
            }
            if (selfClosing)
                --depth;
        }
        if (pos < 0)
            break;
    }
    return plans;
}

// Renames the file beside itself with the time, so that the next write,
// which would replace it, leaves the user's plans for a hand to recover.
QString setAside(const QString& path)
{
    const QFileInfo info(path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = info.dir().filePath(QStringLiteral("schedule-unreadable-%1.xml").arg(stamp));
    for (int n = 2; QFile::exists(target); ++n)
        target = info.dir().filePath(QStringLiteral("schedule-unreadable-%1-%2.xml").arg(stamp).arg(n));
    return QFile::rename(path, target) ? target : QString();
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
    const bool tooLarge = file.size() > kMaxFileBytes;
    QList<CSchedule> plans;
    const QString fault = tooLarge ? QStringLiteral("%1 bytes, more than %2").arg(file.size()).arg(kMaxFileBytes)
                                   : readPlans(file, plans);
    if (!fault.isEmpty() && !tooLarge && file.seek(0)) {
        const QList<CSchedule> recovered = recoverPlans(file.readAll());
        if (recovered.size() >= plans.size())
            plans = recovered;
    }
    file.close();
    m_schedules.append(plans);
    if (fault.isEmpty())
        return;
    m_strSetAsideFile = setAside(path);
    const QString kept = m_strSetAsideFile.isEmpty() ? QStringLiteral("could not be renamed") : m_strSetAsideFile;
    PXBase::LoggerObject::error(QStringLiteral("ScheduleFileUnreadable: %1: %2; %3 plans read; kept as %4")
                                    .arg(path, fault)
                                    .arg(plans.size())
                                    .arg(kept)
                                    .toUtf8()
                                    .constData());
    // The plans that were read are the list now, also for a start that
    // changes nothing; the file as it was stays beside it.
    if (!m_strSetAsideFile.isEmpty())
        WriteSchedules();
}

QString CScheduleHandler::TakeSetAsideFile()
{
    QString path;
    path.swap(m_strSetAsideFile);
    return path;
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

    QString error;
    if (!PXBase::CWholeFile::Write(ScheduleFilePath(), data, &error))
        PXBase::LoggerObject::error(QStringLiteral("ScheduleFileNotWritten: %1").arg(error).toUtf8().constData());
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
