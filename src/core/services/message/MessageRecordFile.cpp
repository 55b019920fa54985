#include "services/message/MessageRecordFile.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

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

// Where one record lies in the file's text, and its id for the bound.
struct Entry
{
    qint64 id;
    int keyAt;
    int keyLength;
    int valueAt;
    int valueLength;
};

// The id's number, for the bound to keep the highest: most likely the newest
// messages. A key of other characters than digits (or too long a number)
// comes last.
qint64 IdNumber(const QByteArray& key)
{
    if (key.size() > 18)
        return -1;
    qint64 value = 0;
    for (const char c : key) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The records of the highest ids when there are more than the bound.
void KeepNewest(std::vector<Entry>& entries)
{
    if (entries.size() <= size_t(MessageRecordFile::kMaxRecordsPerGroup))
        return;
    std::nth_element(entries.begin(), entries.begin() + MessageRecordFile::kMaxRecordsPerGroup, entries.end(),
                     [](const Entry& a, const Entry& b) { return a.id > b.id; });
    entries.resize(MessageRecordFile::kMaxRecordsPerGroup);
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

int Digits(const char* text, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// "MM-dd-yyyy" read by hand, the common case; any other shape goes through
// the format string, as the records were read before.
QDate DateOf(const QByteArray& text)
{
    if (text.size() == 10 && text.at(2) == '-' && text.at(5) == '-') {
        const int month = Digits(text.constData(), 2);
        const int day = Digits(text.constData() + 3, 2);
        const int year = Digits(text.constData() + 6, 4);
        if (month >= 0 && day >= 0 && year >= 0)
            return QDate(year, month, day);
    }
    return QDate::fromString(QString::fromUtf8(text), STMessageInfo::kDateFormat);
}

bool IsCurrentDate(const QByteArray& endDate, const QDate& today)
{
    const QDate end = DateOf(endDate);
    return end.isValid() && end >= today;
}

} // namespace

MessageRecordFile::Records MessageRecordFile::Read(const QString& path, const QDate& today)
{
    Records records;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return records;
    const QByteArray data = file.readAll();
    file.close();
    // Where the records lie first, so that a file of millions costs their
    // places rather than their texts until the bound has chosen.
    std::vector<Entry> read;
    std::vector<Entry> popup;
    std::vector<Entry>* group = nullptr;
    const char* text = data.constData();
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; };
    int from = 0;
    while (from < data.size()) {
        int end = data.indexOf('\n', from);
        if (end < 0)
            end = data.size();
        int begin = from;
        from = end + 1;
        while (begin < end && isBlank(text[begin]))
            ++begin;
        while (end > begin && isBlank(text[end - 1]))
            --end;
        if (begin == end || text[begin] == ';')
            continue;
        if (text[begin] == '[') {
            const QByteArray name = text[end - 1] == ']' ? data.mid(begin + 1, end - begin - 2).trimmed() : QByteArray();
            group = name == kReadGroup ? &read : name == kPopupGroup ? &popup : nullptr;
            continue;
        }
        const int equals = data.indexOf('=', begin);
        if (!group || equals <= begin || equals >= end)
            continue;
        int keyEnd = equals;
        while (keyEnd > begin && isBlank(text[keyEnd - 1]))
            --keyEnd;
        int valueAt = equals + 1;
        while (valueAt < end && isBlank(text[valueAt]))
            ++valueAt;
        int valueEnd = end;
        if (valueEnd - valueAt >= 2 && text[valueAt] == '"' && text[valueEnd - 1] == '"') {
            ++valueAt;
            --valueEnd;
        }
        const QByteArray key = QByteArray::fromRawData(text + begin, keyEnd - begin);
        const QByteArray value = QByteArray::fromRawData(text + valueAt, valueEnd - valueAt);
        if (!IsIdKey(key))
            continue;
        if (group == &read) {
            if (!IsCurrentDate(value, today))
                continue;
        } else {
            // A value without "#" was never written by the program: dropped.
            const int hash = value.indexOf('#');
            const int next = hash < 0 ? -1 : value.indexOf('#', hash + 1);
            if (hash < 0 || !IsCurrentDate(value.mid(hash + 1, next < 0 ? -1 : next - hash - 1), today))
                continue;
        }
        group->push_back({IdNumber(key), begin, keyEnd - begin, valueAt, valueEnd - valueAt});
    }
    for (std::vector<Entry>* entries : {&read, &popup}) {
        KeepNewest(*entries);
        QMap<QString, QString>& map = entries == &read ? records.read : records.popup;
        for (const Entry& e : *entries)
            map.insert(QString::fromLatin1(data.constData() + e.keyAt, e.keyLength),
                       QString::fromUtf8(data.constData() + e.valueAt, e.valueLength));
    }
    return records;
}

QByteArray MessageRecordFile::Text(const Records& records)
{
    return Section(kReadGroup, records.read) + Section(kPopupGroup, records.popup);
}
