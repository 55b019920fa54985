#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include "CElidedLabel.h"
#include "CoreTestEnv.h"
#include "PXApplication.h"
#include "ServiceTestServer.h"
#include "services/message/CMessageHandler.h"
#include "services/message/CMessageManager.h"
#include "services/message/MessageItem.h"
#include "services/message/UIBanner.h"
#include "services/message/UIMessageCenter.h"
#include "services/networkimage/CNetworkImage.h"

namespace {
ServiceTestServer* s_server = nullptr;

qint64 Seconds(const char* date)
{
    return QDateTime(QDate::fromString(date, "MM-dd-yyyy"), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
}

QJsonObject Item(int id, const char* start, const QString& title = QString())
{
    return QJsonObject{{"id", id},
                       {"title", title.isEmpty() ? QString("Message %1").arg(id) : title},
                       {"description", QString("What message %1 is about.").arg(id)},
                       {"stime", double(Seconds(start))},
                       {"etime", double(Seconds("12-31-2030"))},
                       {"auto", 0}};
}

// A reply through the handler to every message center, as the network brings it.
void Feed(int code, const QJsonArray& items, const QString& lang = "en")
{
    CMessageHandler* handler = CMessageHandler::getInstance();
    const QJsonObject reply{{"code", code}, {"data", QJsonObject{{"list", items}}}};
    handler->ParseResult(QJsonDocument(reply).toJson(QJsonDocument::Compact));
    Q_EMIT handler->SignalRequestMessageResult(code, lang, "3");
}

QStringList Dates(const UIMessageCenter& center)
{
    QStringList dates;
    for (MessageItem* item : center.Items())
        dates << QString("%1:%2").arg(item->MessageInfo().nId).arg(item->MessageInfo().strStartTime);
    return dates;
}
} // namespace

class tst_UIMessageCenter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newestFirst();
    void sameIdUpdatesInPlace();
    void pageWhenNothingListed_data();
    void pageWhenNothingListed();
    void nextPageAtTheEnd_data();
    void nextPageAtTheEnd();
    void selectsTheFirstUnread();
    void markAllOnlyTheCurrentLanguage();
    void closingSavesEscapeDoesNot();
    void serverTextIsPlain();
    void saysWhenTheBuildHasNoServer();
    void bannerRunsUntilClosedThenSaves();
    void gallery();
};

void tst_UIMessageCenter::newestFirst()
{
    UIMessageCenter center(nullptr);
    Feed(2000, {Item(101, "03-05-2026"), Item(102, "03-07-2026"), Item(103, "03-06-2026")});
    QCOMPARE(Dates(center), QStringList({"102:03-07-2026", "103:03-06-2026", "101:03-05-2026"}));
    Feed(2000, {Item(104, "03-06-2026")});
    QCOMPARE(Dates(center), QStringList({"102:03-07-2026", "103:03-06-2026", "104:03-06-2026", "101:03-05-2026"}));
    QCOMPARE(center.CurrentPage(), int(Ui_UIMessageCenter::PageContent));
}

void tst_UIMessageCenter::sameIdUpdatesInPlace()
{
    UIMessageCenter center(nullptr);
    Feed(2000, {Item(111, "03-05-2026"), Item(112, "03-04-2026")});
    CNetworkImage* picture = center.Items().at(0)->GetNetworkImage(nullptr);
    Feed(2000, {Item(111, "03-05-2026", "Changed title")});
    QCOMPARE(center.Items().size(), 2);
    QCOMPARE(center.Items().at(0)->MessageInfo().strTitle, QString("Changed title"));
    QCOMPARE(center.Items().at(0)->GetNetworkImage(nullptr), picture);
}

void tst_UIMessageCenter::pageWhenNothingListed_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("page");
    QTest::newRow("no messages") << 2000 << "en" << int(Ui_UIMessageCenter::PageEmpty);
    QTest::newRow("failed") << -1 << "en" << int(Ui_UIMessageCenter::PageFailed);
    QTest::newRow("another language, none") << 2000 << "de" << int(Ui_UIMessageCenter::PageEmpty);
    QTest::newRow("another language, failed") << 4001 << "de" << int(Ui_UIMessageCenter::PageFailed);
}

void tst_UIMessageCenter::pageWhenNothingListed()
{
    QFETCH(int, code);
    QFETCH(QString, lang);
    QFETCH(int, page);
    UIMessageCenter center(nullptr);
    QSignalSpy unread(&center, &UIMessageCenter::SignalContainUnReadMessage);
    if (lang != "en")
        Feed(2000, {Item(121, "03-05-2026")}, "en");
    Feed(code, {}, lang);
    QCOMPARE(center.CurrentPage(), page);
    QCOMPARE(unread.last().at(0).toBool(), false);
    for (MessageItem* item : center.Items())
        QVERIFY(item->isHidden());
    // Back to English, the entry comes back even if the request fails.
    if (lang != "en") {
        Feed(-1, {}, "en");
        QCOMPARE(center.CurrentPage(), int(Ui_UIMessageCenter::PageContent));
        QVERIFY(!center.Items().at(0)->isHidden());
    }
}

void tst_UIMessageCenter::nextPageAtTheEnd_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("requestedPage");   // 0: nothing requested
    QTest::newRow("10 entries") << 10 << 2;
    QTest::newRow("13 entries") << 13 << 0;
    QTest::newRow("20 entries") << 20 << 3;
}

void tst_UIMessageCenter::nextPageAtTheEnd()
{
    QFETCH(int, entries);
    QFETCH(int, requestedPage);
    static int s_base = 2000;
    s_base += 100;
    UIMessageCenter center(nullptr);
    QJsonArray items;
    for (int i = 0; i < entries; ++i)
        items.append(Item(s_base + i, "03-05-2026"));
    Feed(2000, items);
    center.show();
    QVERIFY(QTest::qWaitForWindowExposed(&center));
    s_server->ClearRequests();
    s_server->Route("/app/message", 200, R"({"code":2000,"data":{"list":[]}})");
    QScrollBar* bar = center.findChild<QScrollArea*>()->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    if (requestedPage == 0) {
        QTest::qWait(1500);
        QCOMPARE(s_server->RequestsTo("/app/message").size(), 0);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(s_server->RequestsTo("/app/message").size(), 1, 15000);
        const QJsonObject body =
            QJsonDocument::fromJson(s_server->RequestsTo("/app/message").at(0).value("body").toString().toUtf8()).object();
        QCOMPARE(body.value("page").toInt(), requestedPage);
        QCOMPARE(body.value("vip").toString(), QString("3"));
    }
    center.close();
}

void tst_UIMessageCenter::selectsTheFirstUnread()
{
    CMessageHandler::getInstance()->MarkMessageRead(131, "12-31-2030");
    UIMessageCenter center(nullptr);
    QSignalSpy unread(&center, &UIMessageCenter::SignalContainUnReadMessage);
    center.show();
    QVERIFY(QTest::qWaitForWindowExposed(&center));
    Feed(2000, {Item(131, "03-07-2026"), Item(132, "03-06-2026")});
    QTRY_VERIFY(center.Items().at(1)->isChecked());
    QVERIFY(center.Items().at(1)->IsMarkAsRead());
    QVERIFY(CMessageHandler::getInstance()->IsMarkRead(132));
    QCOMPARE(unread.last().at(0).toBool(), false);
    center.close();
}

void tst_UIMessageCenter::markAllOnlyTheCurrentLanguage()
{
    UIMessageCenter center(nullptr);
    Feed(2000, {Item(141, "03-07-2026")}, "de");
    Feed(2000, {Item(142, "03-06-2026"), Item(143, "03-05-2026")}, "en");
    QSignalSpy unread(&center, &UIMessageCenter::SignalContainUnReadMessage);
    QLabel* link = center.findChild<QLabel*>("label_text");
    QVERIFY(link->text().contains("Mark All As Read"));
    QMetaObject::invokeMethod(link, "linkActivated", Q_ARG(QString, "Tip"));
    QCOMPARE(unread.count(), 1);
    QCOMPARE(unread.at(0).at(0).toBool(), false);
    QVERIFY(CMessageHandler::getInstance()->IsMarkRead(142));
    QVERIFY(CMessageHandler::getInstance()->IsMarkRead(143));
    QVERIFY(!CMessageHandler::getInstance()->IsMarkRead(141));
}

void tst_UIMessageCenter::closingSavesEscapeDoesNot()
{
    const QString path = CMessageHandler::getInstance()->RecordFilePath();
    UIMessageCenter center(nullptr);
    center.show();
    QVERIFY(QTest::qWaitForWindowExposed(&center));
    QFile::remove(path);
    QTest::keyClick(&center, Qt::Key_Escape);
    QTRY_VERIFY(!center.isVisible());
    QVERIFY(!QFile::exists(path));
    center.show();
    QVERIFY(QTest::qWaitForWindowExposed(&center));
    center.close();
    QVERIFY(!center.isVisible());
    QVERIFY(QFile::exists(path));
}

void tst_UIMessageCenter::serverTextIsPlain()
{
    UIMessageCenter center(nullptr);
    Feed(2000, {Item(151, "03-05-2026", "<b>bold</b> <img src=x>")});
    auto* title = center.Items().at(0)->findChild<CElidedLabel*>("label_title");
    QCOMPARE(title->textFormat(), Qt::PlainText);
    QCOMPARE(title->text(), QString("<b>bold</b> <img src=x>"));
    QVERIFY(title->toolTip().contains("&lt;b&gt;"));
}

void tst_UIMessageCenter::bannerRunsUntilClosedThenSaves()
{
    const QString file = s_server->Folder() + "/banner.png";
    QImage picture(1416, 912, QImage::Format_RGB32);
    picture.fill(QColor("#E5484D"));
    QVERIFY(picture.save(file));
    s_server->RouteFile("/pic/banner.png", file, "image/png");
    const QString records = CMessageHandler::getInstance()->RecordFilePath();
    QFile::remove(records);
    QWidget window;
    window.resize(1000, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bool shown = false;
    QTimer::singleShot(0, [&]() {
        auto* banner = window.findChild<UIBanner*>();
        QVERIFY(banner);
        QTRY_COMPARE_WITH_TIMEOUT(banner->Picture()->GetLoadState(), int(CNetworkImage::Shown), 15000);
        shown = banner->isVisible() && banner->Picture()->size() == QSize(708, 456)
                && window.findChild<QLabel*>("label_mask_no");
        SaveToGallery(banner, "banner");
        banner->close();
    });
    CMessageManager::getInstance()->ShowPopupMessage(&window, s_server->Url("/pic/banner.png").toString(), "https://example.com/");
    QVERIFY(shown);
    QVERIFY(!window.findChild<UIBanner*>());
    QVERIFY(!window.findChild<QLabel*>("label_mask_no"));
    QVERIFY(QFile::exists(records));
}

void tst_UIMessageCenter::gallery()
{
    // A few messages, the selected one with its picture, to look at.
    QImage picture(1416, 912, QImage::Format_RGB32);
    picture.fill(QColor("#0D9D75"));
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    painter.setFont(QFont("DejaVu Sans", 80, QFont::Bold));
    painter.drawText(picture.rect(), Qt::AlignCenter, "Summer update");
    painter.end();
    const QString file = s_server->Folder() + "/picture.png";
    QVERIFY(picture.save(file));
    s_server->RouteFile("/pic/1.png", file, "image/png");
    QJsonObject first = Item(161, "03-09-2026", "New: record a window with its sound");
    first.insert("pic", s_server->Url("/pic/1.png").toString());
    first.insert("url", "https://example.com/news");
    UIMessageCenter center(nullptr);
    center.show();
    QVERIFY(QTest::qWaitForWindowExposed(&center));
    Feed(2000, {first, Item(162, "03-08-2026", "Tips for sharper screen recordings"),
                Item(163, "03-01-2026", "Scheduled recordings are here")});
    QTRY_VERIFY(center.Items().at(0)->isChecked());
    CNetworkImage* view = center.Items().at(0)->GetNetworkImage(nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(view->GetLoadState(), int(CNetworkImage::Shown), 15000);
    SaveToGallery(&center, "message_center");
    PXApplication::s_instance->SetCurrentLanguage("German");
    QTRY_VERIFY(center.findChild<QLabel*>("label_text")->text().contains("Alle als gelesen markieren"));
    SaveToGallery(&center, "message_center_de");
    PXApplication::s_instance->SetCurrentLanguage("English");
    center.close();
}

void tst_UIMessageCenter::saysWhenTheBuildHasNoServer()
{
    UIMessageCenter center(nullptr);
    // The failed page's words: the grey text of the page shown.
    const auto shownText = [&center]() {
        auto* pages = center.findChild<QStackedWidget*>();
        auto* text = pages ? pages->currentWidget()->findChild<QLabel*>("label_gray") : nullptr;
        return text ? text->text() : QString();
    };
    // What the handler answers where the build names no message server.
    Feed(CMessageHandler::kNoServerInBuild, {});
    QCOMPARE(center.CurrentPage(), int(Ui_UIMessageCenter::PageFailed));
    QCOMPARE(shownText(), QString("Messages are not available in this build."));
    // A failure of a build that has a server is the network's again.
    Feed(-1, {});
    QCOMPARE(center.CurrentPage(), int(Ui_UIMessageCenter::PageFailed));
    QCOMPARE(shownText(), QString("Loading failed."));
}

int main(int argc, char** argv)
{
    return RunWithServer<tst_UIMessageCenter>(argc, argv, s_server);
}

#include "tst_uimessagecenter.moc"
