// The streaming platform picker: the table's eight tiles, the preselected
// tile, Select only with a tile checked, the lookup, and the start page
// opened through the URL handlers.
#include <QCheckBox>
#include <QDesktopServices>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QtTest>

#include "AppTestMain.h"
#include "ConfigManager.h"
#include "game/GameItem.h"
#include "PXCheckBox.h"
#include "stream/MultiScreenTip.h"
#include "stream/StreamSelectBox.h"

namespace {
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl& url) { urls << url; }
};

const QStringList kNames = { "Netflix", "YouTubeTV", "PrimeVideo", "Sling",
                             "DisneyPlus", "Hulu", "Vimeo", "ParamountPlus" };

QStringList tileNames(const StreamSelectBox& box)
{
    QStringList names;
    for (GameItem* item : box.Items())
        names << item->property("Name").toString();
    return names;
}
}

class tst_StreamSelectBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void eightTilesInTableOrder();
    void preselection_data();
    void preselection();
    void lookup();
    void startPageOfTheChosenTile();
    void doubleClickChooses();
    void emptyTable();
    void onlyHttpsPagesOpen_data();
    void onlyHttpsPagesOpen();
    void multiScreenTip_data();
    void multiScreenTip();
};

void tst_StreamSelectBox::cleanup()
{
    ConfigManager::getInstance()->m_strSkinPath = QStringLiteral(":/res/skin");
    StreamSelectBox::ResetTableForTests();
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("http");
}

void tst_StreamSelectBox::eightTilesInTableOrder()
{
    StreamSelectBox box("None");
    QCOMPARE(tileNames(box), kNames);
    QCOMPARE(box.Items()[4]->GetItemTitle(), QStringLiteral("Disney+"));
    for (GameItem* item : box.Items()) {
        const QPixmap* logo = item->ImageLabel()->pixmap();
        QVERIFY2(logo && logo->size() == QSize(92, 64), qPrintable(item->GetItemTitle()));
    }
    // Two rows of four, with no scrolling.
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto* area = box.findChild<QScrollArea*>();
    QTRY_COMPARE(box.Items()[3]->y(), box.Items()[0]->y());
    QVERIFY2(!area->verticalScrollBar()->isVisible(),
             qPrintable(QStringLiteral("viewport %1").arg(area->viewport()->width())));
    QCOMPARE(box.Items()[4]->x(), box.Items()[0]->x());
}

void tst_StreamSelectBox::preselection_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("selected");
    QTest::newRow("first use") << "None" << "Netflix";
    QTest::newRow("a stored choice") << "Hulu" << "Hulu";
    QTest::newRow("a name not in the table") << "Gone" << "";
    QTest::newRow("an address is only a name") << "https://example.org/" << "";
}

void tst_StreamSelectBox::preselection()
{
    QFETCH(QString, stored);
    QFETCH(QString, selected);
    StreamSelectBox box(stored);
    QCOMPARE(box.GetSelectedItem(), selected);
    QCOMPARE(box.SelectButton()->isEnabled(), !selected.isEmpty());
    if (selected.isEmpty()) {
        box.Items()[2]->click();
        QCOMPARE(box.GetSelectedItem(), QStringLiteral("PrimeVideo"));
        QVERIFY(box.SelectButton()->isEnabled());
    }
}

void tst_StreamSelectBox::lookup()
{
    StreamSelectBox::ResetTableForTests();
    QString picture;
    QString url;
    QVERIFY(StreamSelectBox::GetItemInfo("Vimeo", picture, url));
    QCOMPARE(picture, QStringLiteral(":/res/skin/resoures/main/stream/stream_vimeo.svg"));
    QVERIFY(QFile::exists(picture));
    QCOMPARE(url, QStringLiteral("https://vimeo.com/"));

    // Every address is a start page over TLS.
    for (const QString& name : kNames) {
        QString p;
        QString u;
        StreamSelectBox::GetItemInfo(name, p, u);
        const QUrl parsed(u);
        QCOMPARE(parsed.scheme(), QStringLiteral("https"));
        QCOMPARE(parsed.path(), QStringLiteral("/"));
        QVERIFY(QFile::exists(p));
    }

    picture = "kept";
    url = "kept too";
    QVERIFY(StreamSelectBox::GetItemInfo("Unknown", picture, url));
    QCOMPARE(picture, QStringLiteral("kept"));
    QCOMPARE(url, QStringLiteral("kept too"));
}

void tst_StreamSelectBox::startPageOfTheChosenTile()
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    QDesktopServices::setUrlHandler("http", &catcher, "open");
    StreamSelectBox box("None");
    box.Items()[5]->click();
    const QString name = box.GetSelectedItem();
    QCOMPARE(name, QStringLiteral("Hulu"));
    QVERIFY(StreamSelectBox::OpenStreamPage(name));
    QCOMPARE(catcher.urls, QList<QUrl>({ QUrl("https://www.hulu.com/") }));
    // Only the table's addresses are opened.
    QVERIFY(!StreamSelectBox::OpenStreamPage("https://example.org/"));
    QVERIFY(!StreamSelectBox::OpenStreamPage(QString()));
    QCOMPARE(catcher.urls.size(), 1);
}

void tst_StreamSelectBox::doubleClickChooses()
{
    StreamSelectBox box("None");
    box.show();
    QTimer::singleShot(0, &box, [&box] {
        QTest::mouseClick(box.Items()[6], Qt::LeftButton);
        QTest::mouseDClick(box.Items()[6], Qt::LeftButton);
    });
    QCOMPARE(box.exec(), int(QDialog::Accepted));
    QCOMPARE(box.GetSelectedItem(), QStringLiteral("Vimeo"));
}

void tst_StreamSelectBox::emptyTable()
{
    QTemporaryDir dir;
    const QString table = dir.filePath("English.json");
    auto write = [&table](const QByteArray& text) {
        QFile file(table);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    };
    write("{\"root\": {\"Name\": \"Netflix\"}}");
    StreamSelectBox::ResetTableForTests(table);
    {
        StreamSelectBox box("None");
        QVERIFY(box.Items().isEmpty());
        QVERIFY(!box.SelectButton()->isEnabled());
        QCOMPARE(box.GetSelectedItem(), QString());
    }
    // Not read as an array: tried again at the next lookup.
    write("{\"root\": [{\"Name\": \"Only\", \"ShowName\": \"Only\", \"Icon\": \"stream_hulu.svg\","
          " \"Url\": \"https://only.example/\"}]}");
    QString picture;
    QString url;
    StreamSelectBox::GetItemInfo("Only", picture, url);
    QCOMPARE(url, QStringLiteral("https://only.example/"));
    StreamSelectBox box("None");
    QCOMPARE(box.Items().size(), 1);
    QVERIFY(box.SelectButton()->isEnabled());
}

void tst_StreamSelectBox::onlyHttpsPagesOpen_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://only.example/" << true;
    QTest::newRow("http") << "http://only.example/" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("https without a host") << "https:///start" << false;
}

// A table entry is opened only as an https page, whatever the file says.
void tst_StreamSelectBox::onlyHttpsPagesOpen()
{
    QFETCH(QString, address);
    QFETCH(bool, opened);
    QTemporaryDir dir;
    const QString table = dir.filePath("English.json");
    QFile file(table);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QJsonObject entry{ { "Name", "Entry" }, { "ShowName", "Entry" }, { "Icon", "stream_hulu.svg" },
                             { "Url", address } };
    file.write(QJsonDocument(QJsonObject{ { "root", QJsonArray{ entry } } }).toJson());
    file.close();
    StreamSelectBox::ResetTableForTests(table);
    UrlCatcher catcher;
    const QStringList schemes = { "https", "http", "javascript", "file" };
    for (const QString& scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    const auto unset = qScopeGuard([&schemes] {
        for (const QString& scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    });
    QCOMPARE(StreamSelectBox::OpenStreamPage("Entry"), opened);
    QCOMPARE(catcher.urls.size(), opened ? 1 : 0);
}

void tst_StreamSelectBox::multiScreenTip_data()
{
    QTest::addColumn<bool>("tick");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("never");
    QTest::newRow("got it, not ticked") << false << true << false;
    QTest::newRow("ticked and got it") << true << true << true;
    QTest::newRow("ticked, then closed") << true << false << false;
}

void tst_StreamSelectBox::multiScreenTip()
{
    QFETCH(bool, tick);
    QFETCH(bool, confirm);
    QFETCH(bool, never);
    QWidget mainWindow;
    mainWindow.resize(800, 500);
    mainWindow.show();
    QString text;
    QTimer::singleShot(100, [&] {
        auto* tip = qobject_cast<PXCheckBox*>(QApplication::activeModalWidget());
        QVERIFY(tip);
        QVERIFY(tip->Mask() && tip->Mask()->isVisible());
        for (QLabel* label : tip->findChildren<QLabel*>())
            text += label->text();
        tip->findChild<QCheckBox*>()->setChecked(tick);
        if (confirm)
            tip->findChild<QPushButton*>("button_ok")->click();
        else
            tip->reject();
    });
    QCOMPARE(ShowMultiScreenTip(&mainWindow), never);
    QVERIFY(text.contains("Multiple monitors detected."));
}

PX_APP_TEST_MAIN(tst_StreamSelectBox, "tst_streamselectbox")
#include "tst_streamselectbox.moc"
