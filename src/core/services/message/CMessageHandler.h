#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <thread>

#include "services/message/MessageRecordFile.h"
#include "services/server/CServiceServer.h"

// The client of the maker's message service and the store of what the user
// has read and what has popped up ("message/message.ini" in the cache
// folder). Process-wide, GUI thread only; the HTTP exchange runs on the
// request's own worker thread and comes back queued.
class CMessageHandler : public QObject
{
    Q_OBJECT

public:
    static CMessageHandler* getInstance();

    static constexpr int kNoServerInBuild = CServiceServer::kNoServerInBuild;

    // Starts reading the record file off the GUI thread; called once by the
    // message manager. Replies that arrive before the records are in wait
    // for them, and a save waits for them.
    void InitData();
    // Adds the file's records whose end date is today or later, at once.
    void ParseLocalRecord();
    // Between InitData and the records being in.
    bool IsLoadingRecords() const;

    // Parses a reply body; on code 2000 its "list" becomes the current
    // items. Returns the code, or -1 for a body that is not a JSON object.
    int ParseResult(const QByteArray& body);
    // The items of the last reply with code 2000, in the server's order.
    QList<QVariant> CurrentItems() const { return m_listItems; }

    void MarkMessageRead(int id, const QString& endDate);
    bool IsMarkRead(int id) const;
    // Records today's popup (replacing an earlier one) and marks it read.
    void MarkMessagePopup(int id, const QString& endDate);
    // The popup rule: auto 0 never, 1 once, n > 1 at most every n - 1 days.
    bool IsNeedPopup(int id, int autoValue) const;
    // Rewrites the whole record file from memory. The file is replaced in
    // one step, so a crash or a full disk leaves the old or the new file,
    // never half of it; false when the old one stays.
    bool SaveRecordToFile();
    QString RecordFilePath() const;

    // The calendar date the records are kept by. Tests fix it; an invalid
    // date gives the real clock back.
    static QDate Today();
    static void SetTodayForTests(const QDate& date);

public Q_SLOTS:
    // Asks the server for a page of messages; returns at once, the result
    // follows by SignalRequestMessageResult.
    void SlotRequestMessage(QString strVip = QString(), int nPage = 1);

Q_SIGNALS:
    // One per request: the reply code, -1 for no usable reply (time-out,
    // cancel, network error, non-2xx), kNoServerInBuild; the language code and
    // vip text the request carried.
    void SignalRequestMessageResult(int nResult, QString strLang, QString strVip);

private:
    CMessageHandler() = default;
    // The records read by InitData become the handler's, once read.
    void WaitForRecords();
    // Then the replies that waited for them are given.
    void FinishLoading();
    // Runs a reply now, or once the records are in.
    void AfterLoading(const std::function<void()>& reply);
    void MergeRecords(const MessageRecordFile::Records& records);

    std::thread m_loader;
    std::shared_ptr<MessageRecordFile::Records> m_loaded;
    bool m_loading = false;
    QList<std::function<void()>> m_waitingReplies;

    QList<QVariant> m_listItems;
    QMap<QString, QString> m_mapRead;
    QMap<QString, QString> m_mapPopup;
};
