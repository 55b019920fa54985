#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSettings>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <future>
#include <sys/stat.h>
#include <thread>

#include "ConfigManager.h"
#include "CoreTestEnv.h"
#include "PXApplication.h"
#include "PxFileSizeLimit.h"
#include "ServiceTestServer.h"
#include "services/message/CMessageHandler.h"
#include "services/message/STMessageInfo.h"

namespace {
ServiceTestServer* s_server = nullptr;

QDate Day(const char* text)
{
    return QDate::fromString(QString::fromLatin1(text), STMessageInfo::kDateFormat);
}
} // namespace

class tst_CMessageHandler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { CMessageHandler::SetTodayForTests(QDate()); }
    void parseResult_data();
    void parseResult();
    void formatDate_data();
    void formatDate();
    void startOrder();
    void popupRule_data();
    void popupRule();
    void readKeepsFirstEndDate();
    void recordsExpireAtLoad();
    void saveReplacesTheWholeFile();
    void failedSaveKeepsThePreviousFile();
    void largeRecordFileDoesNotHoldTheStart();
    void requestBody();
    void replies_data();
    void replies();
};

void tst_CMessageHandler::parseResult_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("items");   // the current list afterwards
    // Every row starts from a list of two items.
    QTest::newRow("2000 with items") << QByteArray(R"({"code":2000,"data":{"list":[{"id":1},{"id":2},{"id":3}]}})") << 2000 << 3;
    QTest::newRow("2000 empty list") << QByteArray(R"({"code":2000,"data":{"list":[]}})") << 2000 << 0;
    QTest::newRow("2000 without data") << QByteArray(R"({"code":2000})") << 2000 << 0;
    QTest::newRow("4001 keeps the list") << QByteArray(R"({"code":4001,"msg":"x"})") << 4001 << 2;
    QTest::newRow("array") << QByteArray(R"([{"code":2000}])") << -1 << 2;
    QTest::newRow("empty object") << QByteArray("{}") << -1 << 2;
    QTest::newRow("not JSON") << QByteArray("<html>502</html>") << -1 << 2;
    QTest::newRow("empty body") << QByteArray() << -1 << 2;
    // A server's code never reads as "no server in this build".
    QTest::newRow("code of no server") << QByteArray(R"({"code":-2147483648})") << -1 << 2;
}

void tst_CMessageHandler::parseResult()
{
    QFETCH(QByteArray, body);
    QFETCH(int, code);
    QFETCH(int, items);
    CMessageHandler* handler = CMessageHandler::getInstance();
    QCOMPARE(handler->ParseResult(R"({"code":2000,"data":{"list":[{"id":8},{"id":9}]}})"), 2000);
    QCOMPARE(handler->ParseResult(body), code);
    QCOMPARE(handler->CurrentItems().size(), items);
}

void tst_CMessageHandler::formatDate_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("date");
    QTest::newRow("epoch") << qint64(0) << "01-01-1970";
    QTest::newRow("last second of 2025") << qint64(1767225599) << "12-31-2025";
    QTest::newRow("after 2038") << qint64(4102444800) << "01-01-2100";
}

void tst_CMessageHandler::formatDate()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, date);
    // A zone far east of UTC: the date must still be the UTC one.
    qputenv("TZ", "Pacific/Kiritimati");
    QCOMPARE(STMessageInfo::FormatDateString(seconds), date);
    qunsetenv("TZ");
    QCOMPARE(STMessageInfo::FormatDateString(seconds), date);
    const QVariantMap item{{"stime", double(seconds)}};
    QCOMPARE(STMessageInfo::FromItem(item).strStartTime, date);
}

void tst_CMessageHandler::startOrder()
{
    STMessageInfo early;
    early.strStartTime = "03-05-2026";
    STMessageInfo late;
    late.strStartTime = "03-07-2026";
    QVERIFY(early <= late);
    QVERIFY(!(late <= early));
    QVERIFY(early <= early);
}

void tst_CMessageHandler::popupRule_data()
{
    QTest::addColumn<int>("autoValue");
    QTest::addColumn<QString>("lastPopup");   // empty: no popup record
    QTest::addColumn<QString>("today");
    QTest::addColumn<bool>("popup");
    QTest::newRow("auto 0") << 0 << "" << "03-02-2026" << false;
    QTest::newRow("auto -2") << -2 << "" << "03-02-2026" << false;
    QTest::newRow("auto 1, never shown") << 1 << "" << "03-02-2026" << true;
    QTest::newRow("auto 1, shown") << 1 << "01-01-2020" << "03-02-2026" << false;
    QTest::newRow("auto 3, never shown") << 3 << "" << "03-02-2026" << true;
    QTest::newRow("auto 3, 1 day later") << 3 << "03-01-2026" << "03-02-2026" << false;
    QTest::newRow("auto 3, 2 days later") << 3 << "03-01-2026" << "03-03-2026" << true;
    QTest::newRow("auto 3, 9 days later") << 3 << "03-01-2026" << "03-10-2026" << true;
    QTest::newRow("auto 3, same day") << 3 << "03-01-2026" << "03-01-2026" << false;
}

void tst_CMessageHandler::popupRule()
{
    QFETCH(int, autoValue);
    QFETCH(QString, lastPopup);
    QFETCH(QString, today);
    QFETCH(bool, popup);
    static int s_id = 1000;
    const int id = ++s_id;
    CMessageHandler* handler = CMessageHandler::getInstance();
    if (!lastPopup.isEmpty()) {
        CMessageHandler::SetTodayForTests(QDate::fromString(lastPopup, STMessageInfo::kDateFormat));
        handler->MarkMessagePopup(id, "12-31-2030");
        QVERIFY(handler->IsMarkRead(id));
    }
    CMessageHandler::SetTodayForTests(QDate::fromString(today, STMessageInfo::kDateFormat));
    QCOMPARE(handler->IsNeedPopup(id, autoValue), popup);
}

void tst_CMessageHandler::readKeepsFirstEndDate()
{
    CMessageHandler* handler = CMessageHandler::getInstance();
    CMessageHandler::SetTodayForTests(Day("03-01-2026"));
    handler->MarkMessageRead(7, "04-01-2026");
    handler->MarkMessageRead(7, "05-01-2026");
    handler->MarkMessagePopup(8, "04-01-2026");
    CMessageHandler::SetTodayForTests(Day("03-04-2026"));
    handler->MarkMessagePopup(8, "06-01-2026");
    QVERIFY(handler->SaveRecordToFile());
    QSettings file(handler->RecordFilePath(), QSettings::IniFormat);
    QCOMPARE(file.value("read/7").toString(), QString("04-01-2026"));
    QCOMPARE(file.value("popup/8").toString(), QString("03-04-2026#06-01-2026"));
    // The popup marked it read, with the end date of its first mark.
    QCOMPARE(file.value("read/8").toString(), QString("04-01-2026"));
}

void tst_CMessageHandler::recordsExpireAtLoad()
{
    CMessageHandler* handler = CMessageHandler::getInstance();
    const QString path = handler->RecordFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QSettings file(path, QSettings::IniFormat);
        file.clear();
        file.setValue("read/501", "03-10-2026");    // ends today
        file.setValue("read/502", "03-09-2026");    // ended yesterday
        file.setValue("read/503", "not a date");
        file.setValue("popup/501", "03-01-2026#03-10-2026");
        file.setValue("popup/502", "03-01-2026#03-09-2026");
        file.setValue("popup/504", "03-01-2026");   // no end date
    }
    CMessageHandler::SetTodayForTests(Day("03-10-2026"));
    handler->ParseLocalRecord();
    QVERIFY(handler->IsMarkRead(501));
    QVERIFY(!handler->IsMarkRead(502));
    QVERIFY(!handler->IsMarkRead(503));
    QVERIFY(!handler->IsNeedPopup(501, 1));
    QVERIFY(handler->IsNeedPopup(502, 1));
    QVERIFY(handler->IsNeedPopup(504, 1));
}

void tst_CMessageHandler::saveReplacesTheWholeFile()
{
    CMessageHandler* handler = CMessageHandler::getInstance();
    const QString path = handler->RecordFilePath();
    QFile stale(path);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("[read]\n999999=12-31-2099\n[junk]\nkey=value\n");
    stale.close();
    CMessageHandler::SetTodayForTests(Day("03-01-2026"));
    handler->MarkMessageRead(600, "12-31-2030");
    handler->MarkMessageRead(601, "a,b; \"c\" \\d");
    QVERIFY(handler->SaveRecordToFile());
    QVERIFY(!QFile::exists(path + ".part"));
    QSettings file(path, QSettings::IniFormat);
    QCOMPARE(file.value("read/600").toString(), QString("12-31-2030"));
    QCOMPARE(file.value("read/601").toString(), QString("a,b; \"c\" \\d"));
    QVERIFY(!file.contains("read/999999"));
    QVERIFY(!file.contains("junk/key"));
}

void tst_CMessageHandler::failedSaveKeepsThePreviousFile()
{
    CMessageHandler* handler = CMessageHandler::getInstance();
    const QString path = handler->RecordFilePath();
    const QByteArray previous = "[read]\n700=12-31-2030\n";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(previous);
    }
    CMessageHandler::SetTodayForTests(Day("03-01-2026"));
    for (int id = 701; id < 800; ++id)
        handler->MarkMessageRead(id, "12-31-2030");
    // A disk that fills while the records are written.
    PxTest::FileSizeLimit disk(256);
    QVERIFY(disk.active());
    const bool saved = handler->SaveRecordToFile();
    disk.lift();
    QVERIFY(!saved);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), previous);
    QVERIFY(!QFile::exists(path + ".part"));
    // With room again the next save writes them all.
    QVERIFY(handler->SaveRecordToFile());
    QCOMPARE(QSettings(path, QSettings::IniFormat).value("read/799").toString(), QString("12-31-2030"));
}

// A record file of a million marks (20 MB), on a disk as slow as it takes:
// the GUI thread runs on while it is read, and a reply that comes meanwhile
// is answered with its marks, of which the newest are kept.
void tst_CMessageHandler::largeRecordFileDoesNotHoldTheStart()
{
    CMessageHandler* handler = CMessageHandler::getInstance();
    CMessageHandler::SetTodayForTests(Day("03-01-2026"));
    const QString path = handler->RecordFilePath();
    QFile::remove(path);
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    QByteArray first = "[read]\n";
    QByteArray rest;
    for (int id = 10000000; id < 11000000; ++id)
        (id < 10500000 ? first : rest) += QByteArray::number(id) + "=12-31-2030\n";
    rest += "[popup]\n10999999=02-20-2026#12-31-2030\n";
    QVERIFY(first.size() + rest.size() > 20000000);

    // Half the file, then the rest once the GUI thread has run (or after a
    // while, when it does not: a start held up that long fails).
    std::promise<void> guiRan;
    std::atomic<bool> guiWasHeld{false};
    std::thread disk([&] {
        QFile pipe(path);
        if (!pipe.open(QIODevice::WriteOnly))
            return;
        pipe.write(first);
        pipe.flush();
        if (guiRan.get_future().wait_for(std::chrono::seconds(20)) != std::future_status::ready)
            guiWasHeld = true;
        pipe.write(rest);
    });
    const auto cleanup = qScopeGuard([&] {
        disk.join();
        QFile::remove(path);
    });
    s_server->Route("/app/message", 200,
                    R"({"code":2000,"data":{"list":[{"id":10999999,"auto":1},{"id":9999,"auto":1}]}})");
    bool loadingWhenAnswered = true;
    QList<bool> marks;
    const QMetaObject::Connection answered =
        connect(handler, &CMessageHandler::SignalRequestMessageResult, this, [&](int result) {
            loadingWhenAnswered = handler->IsLoadingRecords();
            // Of a million marks the newest are kept, up to the bound.
            const int oldestKept = 11000000 - MessageRecordFile::kMaxRecordsPerGroup;
            marks = {result == 2000, handler->IsMarkRead(10999999), handler->IsMarkRead(oldestKept),
                     handler->IsMarkRead(oldestKept - 1), handler->IsMarkRead(9999),
                     handler->IsNeedPopup(10999999, 1)};
        });
    handler->InitData();
    handler->SlotRequestMessage("1", 1);
    QTimer::singleShot(0, this, [&] { guiRan.set_value(); });
    QTRY_VERIFY_WITH_TIMEOUT(!marks.isEmpty(), 60000);
    disconnect(answered);
    QVERIFY2(!guiWasHeld, "the GUI thread waited for the record file");
    QVERIFY(!loadingWhenAnswered);
    QCOMPARE(marks, (QList<bool>{true, true, true, false, false, false}));
}

void tst_CMessageHandler::requestBody()
{
    s_server->ClearRequests();
    s_server->Route("/app/message", 200, R"({"code":2000,"data":{"list":[{"id":1}]}})");
    CMessageHandler* handler = CMessageHandler::getInstance();
    QSignalSpy results(handler, &CMessageHandler::SignalRequestMessageResult);
    handler->SlotRequestMessage("1", 2);
    QTRY_COMPARE_WITH_TIMEOUT(results.count(), 1, 15000);
    QCOMPARE(results.at(0).at(0).toInt(), 2000);
    QCOMPARE(results.at(0).at(1).toString(), QString("en"));
    QCOMPARE(results.at(0).at(2).toString(), QString("1"));
    const QList<QJsonObject> requests = s_server->RequestsTo("/app/message");
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.at(0).value("method").toString(), QString("POST"));
    QCOMPARE(requests.at(0).value("body").toString(),
             QString(R"({"lang":"en","page":2,"product":"VC_Linux","size":10,"vip":"1"})"));
    QCOMPARE(requests.at(0).value("headers").toObject().value("Content-Type").toString(), QString("application/json"));
}

void tst_CMessageHandler::replies_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("bytes");   // a body of this many bytes instead
    QTest::addColumn<int>("result");
    QTest::newRow("2000") << 200 << QByteArray(R"({"code":2000,"data":{"list":[]}})") << 0 << 2000;
    QTest::newRow("4001") << 200 << QByteArray(R"({"code":4001,"msg":"bad"})") << 0 << 4001;
    QTest::newRow("array") << 200 << QByteArray("[]") << 0 << -1;
    QTest::newRow("2000 under status 500") << 500 << QByteArray(R"({"code":2000,"data":{"list":[]}})") << 0 << -1;
    QTest::newRow("404 page") << 404 << QByteArray("<html>404</html>") << 0 << -1;
    QTest::newRow("over 10 MB") << 200 << QByteArray() << (10 * 1024 * 1024 + 1) << -1;
    // A reply that would parse: only its size refuses it.
    const auto padded = [](int size) {
        const QByteArray head = R"({"code":2000,"data":{"list":[]},"pad":")";
        const QByteArray tail = R"("})";
        return head + QByteArray(size - head.size() - tail.size(), 'x') + tail;
    };
    QTest::newRow("valid reply of 10 MB") << 200 << padded(10 * 1024 * 1024) << 0 << 2000;
    QTest::newRow("valid reply over 10 MB") << 200 << padded(10 * 1024 * 1024 + 1) << 0 << -1;
}

void tst_CMessageHandler::replies()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, bytes);
    QFETCH(int, result);
    if (bytes > 0)
        s_server->RouteBytes("/app/message", bytes);
    else
        s_server->Route("/app/message", status, body);
    CMessageHandler* handler = CMessageHandler::getInstance();
    QSignalSpy results(handler, &CMessageHandler::SignalRequestMessageResult);
    handler->SlotRequestMessage("1", 1);
    QTRY_COMPARE_WITH_TIMEOUT(results.count(), 1, 15000);
    QCOMPARE(results.at(0).at(0).toInt(), result);
}

int main(int argc, char** argv)
{
    return RunWithServer<tst_CMessageHandler>(argc, argv, s_server);
}

#include "tst_cmessagehandler.moc"
