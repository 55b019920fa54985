#include "services/message/MessageRecordFile.h"

#include <QFile>
#include <QRegularExpression>

#include "services/message/STMessageInfo.h"

namespace {

const QByteArray kReadGroup = "read";
const QByteArray kPopupGroup = "popup";

bool IsIdKey(const QByteArray& key)
{
    if (key.isEmpty())
        return false;
    for (const char c : key) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        if (!plain)
            return false;
    }
    return true;
}

// A value as the INI reader gives it: the quotes the writer puts around a
// value of other characters are taken off, with their escapes.
QString ValueOf(const QByteArray& raw)
{
    if (raw.size() < 2 || !raw.startsWith('"') || !raw.endsWith('"'))
        return QString::fromUtf8(raw);
    QByteArray value;
    value.reserve(raw.size() - 2);
    for (int i = 1; i < raw.size() - 1; ++i) {
        if (raw.at(i) == '\\' && i + 1 < raw.size() - 1)
            ++i;
        value += raw.at(i);
    }
    return QString::fromUtf8(value);
}

// The records of one group in the writer's form: each key quoted as the
// INI reader expects when it holds other characters.
QByteArray Section(const QByteArray& group, const QMap<QString, QString>& records)
{
    static const QRegularExpression plainValue(QStringLiteral("^[A-Za-z0-9#._:/-]*$"));
    QByteArray text = "[" + group + "]\n";
    for (auto it = records.constBegin(); it != records.constEnd(); ++it) {
        // A key of another form was not written here: it is left out.
        if (!IsIdKey(it.key().toUtf8()))
            continue;
        QString value = it.value();
        if (!plainValue.match(value).hasMatch()) {
            value.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
            value = QLatin1Char('"') + value + QLatin1Char('"');
        }
        text += it.key().toUtf8() + "=" + value.toUtf8() + "\n";
    }
    return text + "\n";
}

int Digits(const QString& text, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// "MM-dd-yyyy" read by hand, the common case; any other shape goes through
// the format string, as before.
QDate DateOf(const QString& text)
{
    if (text.size() == 10 && text.at(2) == QLatin1Char('-') && text.at(5) == QLatin1Char('-')) {
        const int month = Digits(text, 0, 2);
        const int day = Digits(text, 3, 2);
        const int year = Digits(text, 6, 4);
        if (month >= 0 && day >= 0 && year >= 0)
            return QDate(year, month, day);
    }
    return QDate::fromString(text, STMessageInfo::kDateFormat);
}

} // namespace

bool MessageRecordFile::IsCurrent(const QString& endDate, const QDate& today)
{
    const QDate end = DateOf(endDate);
    return end.isValid() && end >= today;
}

MessageRecordFile::Records MessageRecordFile::Read(const QString& path, const QDate& today)
{
    Records records;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return records;
    const QByteArray data = file.readAll();
    QByteArray group;
    int from = 0;
    while (from < data.size()) {
        int end = data.indexOf('\n', from);
        if (end < 0)
            end = data.size();
        const QByteArray line = data.mid(from, end - from).trimmed();
        from = end + 1;
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        if (line.startsWith('[')) {
            group = line.endsWith(']') ? line.mid(1, line.size() - 2).trimmed() : QByteArray();
            continue;
        }
        if (group != kReadGroup && group != kPopupGroup)
            continue;
        const int equals = line.indexOf('=');
        if (equals <= 0)
            continue;
        const QByteArray key = line.left(equals).trimmed();
        if (!IsIdKey(key))
            continue;
        const QString value = ValueOf(line.mid(equals + 1).trimmed());
        if (group == kReadGroup) {
            if (IsCurrent(value, today))
                records.read.insert(QString::fromLatin1(key), value);
        } else {
            // A value without "#" was never written by the program: dropped.
            const int hash = value.indexOf(QLatin1Char('#'));
            if (hash >= 0 && IsCurrent(value.mid(hash + 1).section(QLatin1Char('#'), 0, 0), today))
                records.popup.insert(QString::fromLatin1(key), value);
        }
    }
    return records;
}

QByteArray MessageRecordFile::Text(const Records& records)
{
    return Section(kReadGroup, records.read) + Section(kPopupGroup, records.popup);
}
