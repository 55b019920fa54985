#pragma once

#include <QByteArray>
#include <QDate>
#include <QMap>
#include <QString>

// The INI text of "message.ini": the read and popup records, keyed by the
// message id. Read without QSettings: a file of a million records took it
// twenty seconds, most of them parsing every date through a format string;
// this reads the same file in a fraction of a second. Any thread.
class MessageRecordFile
{
public:
    struct Records
    {
        QMap<QString, QString> read;    // id -> end date
        QMap<QString, QString> popup;   // id -> "last popup#end date"
    };

    // Records kept of one group at most. The server lists ten messages a
    // page and a message's records go with its end date: a user meets a
    // few hundred. A file of more was not made by reading messages, and
    // every record costs memory for as long as the program runs.
    static constexpr int kMaxRecordsPerGroup = 10000;

    // The records of the file whose end date is today or later, of each
    // group the newest (highest ids) up to the bound; a missing or
    // unreadable file gives none. Lines the program does not write (other
    // groups, keys that are no id, comments) are passed over.
    static Records Read(const QString& path, const QDate& today);
    // The records in the file's text.
    static QByteArray Text(const Records& records);
};
