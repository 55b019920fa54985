#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include "CoreTestEnv.h"
#include "PXApplication.h"
#include "services/message/CMessageHandler.h"
#include "services/message/CMessageManager.h"
#include "services/message/STMessageInfo.h"

// The manager looks at the first message result of the process only; each
// case resets that and feeds a reply through the handler's signal.
class tst_CMessageManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void firstResult_data();
    void firstResult();
    void laterResultsIgnored();
    void savedPopupGivesTheNextItem();
    void noServerSaysSoLater();

private:
    void Feed(int code, const QByteArray& body);
    QWidget m_window;
};

void tst_CMessageManager::initTestCase()
{
    CMessageHandler::SetTodayForTests(QDate(2026, 3, 1));
    CMessageManager::getInstance()->InitData(&m_window);
}

void tst_CMessageManager::Feed(int code, const QByteArray& body)
{
    CMessageHandler* handler = CMessageHandler::getInstance();
    handler->ParseResult(body);
    Q_EMIT handler->SignalRequestMessageResult(code, "en", "3");
}

void tst_CMessageManager::firstResult_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("unreadReports");   // 0 none, 1 false, 2 true
    QTest::addColumn<QString>("pic");         // empty: no popup
    QTest::newRow("no network") << -1 << QByteArray() << 0 << "";
    QTest::newRow("server refused") << 4001 << QByteArray(R"({"code":4001})") << 0 << "";
    QTest::newRow("empty page") << 2000 << QByteArray(R"({"code":2000,"data":{"list":[]}})") << 0 << "";
    // Ids 11-13 are read before the case runs.
    QTest::newRow("all read, none to pop up")
        << 2000 << QByteArray(R"({"code":2000,"data":{"list":[{"id":11,"auto":0},{"id":12,"auto":0},{"id":13}]}})") << 1 << "";
    QTest::newRow("first item whose rule says yes")
        << 2000
        << QByteArray(R"({"code":2000,"data":{"list":[
               {"id":21,"auto":0,"pic":"https://a/a.png","url":"https://a/"},
               {"id":22,"auto":1,"pic":"https://b/b.png","url":"https://b/","etime":1893456000},
               {"id":23,"auto":1,"pic":"https://c/c.png","url":"https://c/"}]}})")
        << 2 << "https://b/b.png";
}

void tst_CMessageManager::firstResult()
{
    QFETCH(int, code);
    QFETCH(QByteArray, body);
    QFETCH(int, unreadReports);
    QFETCH(QString, pic);
    CMessageHandler* handler = CMessageHandler::getInstance();
    for (int id : {11, 12, 13})
        handler->MarkMessageRead(id, "12-31-2030");
    CMessageManager* manager = CMessageManager::getInstance();
    manager->ResetFirstResultForTests();
    QSignalSpy popups(manager, &CMessageManager::SignalNeedPopup);
    QSignalSpy unread(manager, &CMessageManager::SignalContainUnReadMessage);
    // The message center's own report of every result is relayed after the
    // manager's: one emission means the manager stayed silent.
    Feed(code, body);
    QCOMPARE(unread.count(), unreadReports == 0 ? 1 : 2);
    if (unreadReports != 0)
        QCOMPARE(unread.at(0).at(0).toBool(), unreadReports == 2);
    QCOMPARE(popups.count(), pic.isEmpty() ? 0 : 1);
    if (!pic.isEmpty()) {
        QCOMPARE(popups.at(0).at(0).toString(), pic);
        QCOMPARE(popups.at(0).at(1).toString(), QString("https://b/"));
        QVERIFY(handler->IsMarkRead(22));
        QVERIFY(!handler->IsNeedPopup(22, 1));
        QVERIFY(handler->IsNeedPopup(23, 1));
        QVERIFY(!handler->IsMarkRead(23));
    }
}

void tst_CMessageManager::laterResultsIgnored()
{
    CMessageManager* manager = CMessageManager::getInstance();
    manager->ResetFirstResultForTests();
    Feed(-1, QByteArray());
    QSignalSpy popups(manager, &CMessageManager::SignalNeedPopup);
    Feed(2000, R"({"code":2000,"data":{"list":[{"id":31,"auto":1,"pic":"https://d/d.png"}]}})");
    QCOMPARE(popups.count(), 0);
    QVERIFY(CMessageHandler::getInstance()->IsNeedPopup(31, 1));
}

void tst_CMessageManager::savedPopupGivesTheNextItem()
{
    // B popped up in an earlier run and its record was saved: C's turn now.
    CMessageHandler* handler = CMessageHandler::getInstance();
    handler->MarkMessagePopup(42, "12-31-2030");
    QVERIFY(handler->SaveRecordToFile());
    handler->ParseLocalRecord();
    CMessageManager* manager = CMessageManager::getInstance();
    manager->ResetFirstResultForTests();
    QSignalSpy popups(manager, &CMessageManager::SignalNeedPopup);
    Feed(2000, R"({"code":2000,"data":{"list":[{"id":41,"auto":0},{"id":42,"auto":1,"pic":"https://b/"},
                                               {"id":43,"auto":1,"pic":"https://c/"}]}})");
    QCOMPARE(popups.count(), 1);
    QCOMPARE(popups.at(0).at(0).toString(), QString("https://c/"));
}

void tst_CMessageManager::noServerSaysSoLater()
{
    // This program sets no server: a request fails, later, saying so.
    CMessageHandler* handler = CMessageHandler::getInstance();
    QSignalSpy results(handler, &CMessageHandler::SignalRequestMessageResult);
    CMessageManager::getInstance()->AccountStateChanged("3");
    QCOMPARE(results.count(), 0);
    QTRY_COMPARE(results.count(), 1);
    QCOMPARE(results.at(0).at(0).toInt(), CMessageHandler::kNoServerInBuild);
    QCOMPARE(results.at(0).at(2).toString(), QString("3"));
}

int main(int argc, char** argv)
{
    PxCoreTest::isolateUserData();
    qputenv("PX_BUILD_SETTINGS", "/nonexistent/build_settings.ini");
    PXApplication app(argc, argv);
    tst_CMessageManager tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_cmessagemanager.moc"
