#include <QApplication>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include "AppTestEnv.h"
#include "FlowLayout.h"
#include "DesktopUrlSpy.h"
#include "tools/RecordToolPanel.h"
#include "tools/ToolItem.h"

class tst_RecordToolPanel : public QObject
{
    Q_OBJECT

private slots:
    void tilesFromTheTable();
    void clickReportsTheTool();
    void addressOpensInsteadAndOnlyHttps();
    void disabledTileIsGreyAndQuiet();
    void tilesWrapWhenNarrow();
};

void tst_RecordToolPanel::tilesFromTheTable()
{
    RecordToolPanel panel;
    QStringList titles;
    for (ToolItem* tile : panel.Tiles()) {
        titles << tile->Title();
        QVERIFY(tile->isEnabled());
        QCOMPARE(tile->size(), QSize(362, 132));
    }
    QCOMPARE(titles, (QStringList { "Video Editor", "Video Compressor", "Denoiser" }));
    QCOMPARE(panel.Tiles().at(1)->findChild<QLabel*>("label_text")->text(),
        QStringLiteral("Reduce your video to a smaller size without losing quality"));
    // The tile pictures are in the skin.
    for (ToolItem* tile : panel.Tiles())
        QVERIFY(!QPixmap(":/res/skin/resoures/tools/" + tile->ItemData().value("Image").toString()).isNull());

    // A second read updates the same tiles.
    const QList<ToolItem*> before = panel.Tiles();
    panel.InitToolItem();
    QCOMPARE(panel.Tiles(), before);
}

void tst_RecordToolPanel::clickReportsTheTool()
{
    DesktopUrlSpy catcher;
    RecordToolPanel panel;
    QSignalSpy clicked(&panel, &RecordToolPanel::SignalClickedTool);
    for (ToolItem* tile : panel.Tiles())
        QTest::mouseClick(tile, Qt::LeftButton);
    QCOMPARE(clicked.count(), 3);
    QCOMPARE(clicked.at(0).at(0).toInt(), 60301);
    QCOMPARE(clicked.at(1).at(0).toInt(), 60302);
    QCOMPARE(clicked.at(2).at(0).toInt(), 60303);
    QVERIFY(catcher.opened.isEmpty());
}

void tst_RecordToolPanel::addressOpensInsteadAndOnlyHttps()
{
    DesktopUrlSpy catcher;
    RecordToolPanel panel;
    QSignalSpy clicked(&panel, &RecordToolPanel::SignalClickedTool);
    ToolItem* tile = panel.Tiles().first();
    QJsonObject entry = tile->ItemData();
    entry["Url"] = "https://example.org/tools?x=1";
    tile->SetItemData(entry);
    tile->click();
    QCOMPARE(catcher.opened, QList<QUrl> { QUrl("https://example.org/tools?x=1") });
    QCOMPARE(clicked.count(), 0);

    entry["Url"] = "file:///usr/bin/xterm";
    tile->SetItemData(entry);
    tile->click();
    QCOMPARE(catcher.opened.size(), 1);
    QCOMPARE(clicked.count(), 0);
}

void tst_RecordToolPanel::disabledTileIsGreyAndQuiet()
{
    RecordToolPanel panel;
    QSignalSpy clicked(&panel, &RecordToolPanel::SignalClickedTool);
    ToolItem* tile = panel.Tiles().at(2);
    QJsonObject entry = tile->ItemData();
    entry.remove("Enable");   // missing means disabled
    tile->SetItemData(entry);
    QVERIFY(!tile->isEnabled());
    QVERIFY(tile->findChild<QLabel*>("label_title_gray"));
    QVERIFY(tile->findChild<QLabel*>("label_gray"));
    QTest::mouseClick(tile, Qt::LeftButton);
    QCOMPARE(clicked.count(), 0);
}

void tst_RecordToolPanel::tilesWrapWhenNarrow()
{
    RecordToolPanel panel;
    panel.resize(1400, 500);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QList<ToolItem*> tiles = panel.Tiles();
    QTRY_COMPARE(tiles.at(1)->y(), tiles.at(0)->y());
    QCOMPARE(tiles.at(0)->pos(), QPoint(40, 40));
    QCOMPARE(tiles.at(1)->x() - tiles.at(0)->x(), 362 + 56);
    // Room for two tiles: the third starts a new row.
    panel.resize(2 * 362 + 56 + 80 + 10, 600);
    QTRY_VERIFY(tiles.at(2)->y() > tiles.at(0)->y());
    QCOMPARE(tiles.at(2)->y() - tiles.at(0)->y(), 132 + 32);
    QCOMPARE(tiles.at(2)->x(), 40);
}

int main(int argc, char** argv)
{
    PxAppTest::isolateHome();
    QApplication app(argc, argv);
    tst_RecordToolPanel tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_recordtoolpanel.moc"
