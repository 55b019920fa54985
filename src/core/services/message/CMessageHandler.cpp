#include "services/message/CMessageHandler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <thread>

#include "CHttpPostRequest.h"
#include "CWholeFile.h"
#include "ConfigManager.h"
#include "CoreLog.h"
#include "PXApplication.h"
#include "services/message/MessageRecordFile.h"
#include "services/message/STMessageInfo.h"
#include "services/server/CServiceServer.h"

namespace {

// The page size the server is asked for; the message center pages by it too.
constexpr int kPageSize = 10;
constexpr int kSuccessCode = 2000;

QDate s_testToday;

} // namespace

CMessageHandler* CMessageHandler::getInstance()
{
    static CMessageHandler* instance = new CMessageHandler;
    return instance;
}

QDate CMessageHandler::Today()
{
    return s_testToday.isValid() ? s_testToday : QDate::currentDate();
}

void CMessageHandler::SetTodayForTests(const QDate& date)
{
    s_testToday = date;
}

QString CMessageHandler::RecordFilePath() const
{
    return ConfigManager::getInstance()->CacheDirPath() + QStringLiteral("/message/message.ini");
}

void CMessageHandler::InitData()
{
    if (m_loader.joinable())
        return;
    // Read while the main window is built and shown: a file that grew large
    // (or a slow home folder) must not hold the start. What needs the
    // records, a reply and a save, waits for them.
    auto loaded = std::make_shared<MessageRecordFile::Records>();
    m_loading = true;
    m_loader = std::thread([this, loaded, path = RecordFilePath(), today = Today()] {
        *loaded = MessageRecordFile::Read(path, today);
        QMetaObject::invokeMethod(this, [this] { FinishLoading(); }, Qt::QueuedConnection);
    });
    m_loaded = loaded;
    // At exit the reader is waited for; the handler itself is never
    // destroyed, so a reader that ends then touches nothing gone.
    static bool joinAtExit = false;
    if (!joinAtExit) {
        joinAtExit = true;
        qAddPostRoutine([] {
            CMessageHandler* handler = CMessageHandler::getInstance();
            if (handler->m_loader.joinable())
                handler->m_loader.join();
        });
    }
}

void CMessageHandler::WaitForRecords()
{
    if (m_loader.joinable())
        m_loader.join();
    if (!m_loaded)
        return;
    MergeRecords(*m_loaded);
    m_loaded.reset();
}

void CMessageHandler::FinishLoading()
{
    if (!m_loading)
        return;
    WaitForRecords();
    m_loading = false;
    // The replies that came meanwhile, in the order they came.
    const QList<std::function<void()>> waiting = m_waitingReplies;
    m_waitingReplies.clear();
    for (const std::function<void()>& reply : waiting)
        reply();
}

void CMessageHandler::AfterLoading(const std::function<void()>& reply)
{
    if (m_loading)
        m_waitingReplies << reply;
    else
        reply();
}

void CMessageHandler::MergeRecords(const MessageRecordFile::Records& records)
{
    // What was marked while the file was read is newer than the file.
    for (auto it = records.read.constBegin(); it != records.read.constEnd(); ++it)
        if (!m_mapRead.contains(it.key()))
            m_mapRead.insert(it.key(), it.value());
    for (auto it = records.popup.constBegin(); it != records.popup.constEnd(); ++it)
        if (!m_mapPopup.contains(it.key()))
            m_mapPopup.insert(it.key(), it.value());
}

void CMessageHandler::ParseLocalRecord()
{
    MergeRecords(MessageRecordFile::Read(RecordFilePath(), Today()));
}

bool CMessageHandler::IsLoadingRecords() const
{
    return m_loading;
}

void CMessageHandler::SlotRequestMessage(QString strVip, int nPage)
{
    PXApplication* app = PXApplication::s_instance;
    const QString lang = app ? app->CurrentAppleLanguage() : QStringLiteral("en");
    const QUrl url = CServiceServer::ApiUrl(QStringLiteral("/app/message"));
    if (!url.isValid()) {
        // As late as a reply, so the windows leave their loading page the same way.
        QTimer::singleShot(0, this, [this, lang, strVip]() {
            AfterLoading([this, lang, strVip] { Q_EMIT SignalRequestMessageResult(kNoServerInBuild, lang, strVip); });
        });
        return;
    }
    QJsonObject body;
    body.insert(QStringLiteral("product"), app ? app->GetProductID() : QString());
    body.insert(QStringLiteral("lang"), lang);
    body.insert(QStringLiteral("vip"), strVip);
    body.insert(QStringLiteral("page"), nPage);
    body.insert(QStringLiteral("size"), kPageSize);

    auto* request = new PXBase::CHttpPostRequest(this);
    auto failed = [this, request, lang, strVip]() {
        request->deleteLater();
        AfterLoading([this, lang, strVip] { Q_EMIT SignalRequestMessageResult(-1, lang, strVip); });
    };
    connect(request, &PXBase::CHttpPostRequest::SignalRequestTimeout, this, failed);
    connect(request, &PXBase::CHttpPostRequest::SignalRequestCancel, this, failed);
    connect(request, &PXBase::CHttpPostRequest::SignalRequestResult, this,
            [this, request, lang, strVip](QByteArray data, int status) {
                request->deleteLater();
                // Whether a message was read or popped up is answered from
                // the records: the reply waits for them.
                AfterLoading([this, data, status, lang, strVip] {
                    int result = -1;
                    if (CServiceServer::IsAcceptableReply(data, status))
                        result = ParseResult(data);
                    else
                        PX_CORE_INFO(QStringLiteral("message request failed, status %1, %2 bytes")
                                         .arg(status)
                                         .arg(data.size()));
                    Q_EMIT SignalRequestMessageResult(result, lang, strVip);
                });
            });
    request->StartRequestAsync(url, body);
}

int CMessageHandler::ParseResult(const QByteArray& body)
{
    QJsonObject object;
    if (!CServiceServer::ParseReplyObject(body, object))
        return -1;
    const int code = CServiceServer::ReplyCode(object);
    if (code == kSuccessCode) {
        m_listItems.clear();
        m_listItems = object.value(QStringLiteral("data")).toObject().value(QStringLiteral("list")).toArray().toVariantList();
    }
    return code;
}

void CMessageHandler::MarkMessageRead(int id, const QString& endDate)
{
    const QString key = QString::number(id);
    if (!m_mapRead.contains(key))
        m_mapRead.insert(key, endDate);
}

bool CMessageHandler::IsMarkRead(int id) const
{
    return m_mapRead.contains(QString::number(id));
}

void CMessageHandler::MarkMessagePopup(int id, const QString& endDate)
{
    m_mapPopup.insert(QString::number(id),
                      QStringLiteral("%1#%2").arg(Today().toString(STMessageInfo::kDateFormat), endDate));
    MarkMessageRead(id, endDate);
}

bool CMessageHandler::IsNeedPopup(int id, int autoValue) const
{
    if (autoValue <= 0)
        return false;
    const auto record = m_mapPopup.constFind(QString::number(id));
    if (record == m_mapPopup.constEnd())
        return true;
    if (autoValue == 1)
        return false;
    const QDate last = QDate::fromString(record.value().section(QLatin1Char('#'), 0, 0), STMessageInfo::kDateFormat);
    const qint64 days = last.isValid() ? last.daysTo(Today()) : 0;
    return days >= autoValue - 1;
}

bool CMessageHandler::SaveRecordToFile()
{
    // Never over the records not read yet: they would be lost.
    WaitForRecords();
    const QString path = RecordFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray text = MessageRecordFile::Text({m_mapRead, m_mapPopup});
    // Not through the settings writer: it takes a short write (a full disk)
    // for success and would rename a cut file over the whole one.
    QString error;
    if (!PXBase::CWholeFile::Write(path, text, &error)) {
        PX_CORE_ERROR(QStringLiteral("message records not written: %1").arg(error));
        return false;
    }
    return true;
}
