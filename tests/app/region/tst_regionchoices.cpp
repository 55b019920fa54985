#include <QtTest>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSettings>

#include "AppTestMain.h"
#include "ConfigManager.h"
#include "CStyleMenu.h"
#include "region/CRegionChoices.h"
#include "region/CRegionMenu.h"
#include "settings/CSettingManager.h"

// The region menu's rules over screen lists and scales, and the menu that
// a panel shows, with its recent sizes kept in the settings.
class tst_RegionChoices : public QObject
{
    Q_OBJECT

private slots:
    void presets_data();
    void presets();
    void fullScreenEntries();
    void reselectAfterScreensChanged_data();
    void reselectAfterScreensChanged();
    void indexOfScreen();
    void recentSizes();
    void menuOrderInScreenAndGameMode();
    void menuRecentSizesAreStored();
    void menuRebuildsScreenEntries();
    void multiScreenTip();
};

void tst_RegionChoices::presets_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("index");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("aspect");
    QTest::newRow("4K at 2") << 2.0 << 0 << QSize(1920, 1080) << false;
    QTest::newRow("Standard at 2") << 2.0 << 4 << QSize(360, 240) << false;
    QTest::newRow("HD at 1.5 truncates") << 1.5 << 3 << QSize(853, 480) << false;
    QTest::newRow("2K at 1") << 1.0 << 1 << QSize(2048, 1080) << false;
    QTest::newRow("YouTube unscaled") << 2.0 << 5 << QSize(1920, 1080) << true;
    // The encoder records even sides: the frame is as large as the file.
    QTest::newRow("TikTok even") << 1.0 << 6 << QSize(608, 1080) << true;
    QTest::newRow("Standard 4:3") << 1.5 << 8 << QSize(1920, 1440) << true;
}

void tst_RegionChoices::presets()
{
    QFETCH(double, scale);
    QFETCH(int, index);
    QFETCH(QSize, size);
    QFETCH(bool, aspect);
    const QList<RegionChoices::Entry> entries = RegionChoices::FixedSizeEntries(scale);
    QCOMPARE(entries.size(), 9);
    QCOMPARE(entries[index].region, (STSelectRegion{size, aspect, -1}));
}

void tst_RegionChoices::fullScreenEntries()
{
    const QList<RegionChoices::Entry> one = RegionChoices::FullScreenEntries({QSize(1920, 1080)});
    QCOMPARE(one.size(), 1);
    QCOMPARE(one[0].label, QStringLiteral("Full Screen"));
    QCOMPARE(one[0].region, (STSelectRegion{QSize(1920, 1080), false, 0}));
    const QList<RegionChoices::Entry> two = RegionChoices::FullScreenEntries({QSize(1920, 1080), QSize(1280, 1024)});
    QCOMPARE(two[0].label, QStringLiteral("Full Screen 1"));
    QCOMPARE(two[1].label, QStringLiteral("Full Screen 2"));
    QCOMPARE(two[1].region, (STSelectRegion{QSize(1280, 1024), false, 1}));
}

void tst_RegionChoices::reselectAfterScreensChanged_data()
{
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("chosen");
    QTest::newRow("no full-screen choice") << -1 << 2 << -1;
    QTest::newRow("screen still there") << 1 << 2 << 1;
    QTest::newRow("screen 2 removed") << 1 << 1 << 0;
    QTest::newRow("no screens") << 0 << 0 << -1;
}

void tst_RegionChoices::reselectAfterScreensChanged()
{
    QFETCH(int, previous);
    QFETCH(int, count);
    QFETCH(int, chosen);
    QCOMPARE(RegionChoices::ReselectedScreen(previous, count), chosen);
}

void tst_RegionChoices::indexOfScreen()
{
    const QList<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    QCOMPARE(RegionChoices::IndexOfScreenAt(screens, QPoint(2000, 500)), 1);
    QCOMPARE(RegionChoices::IndexOfScreenAt(screens, QPoint(100, 100)), 0);
    QCOMPARE(RegionChoices::IndexOfScreenAt(screens, QPoint(2000, 1050)), 0);   // under no screen
}

void tst_RegionChoices::recentSizes()
{
    QList<QSize> list = {QSize(100, 100), QSize(200, 200)};
    QVERIFY(!RegionChoices::AddRecent(list, QSize(200, 200)));
    QCOMPARE(list.size(), 2);
    QVERIFY(RegionChoices::AddRecent(list, QSize(300, 300)));
    QVERIFY(RegionChoices::AddRecent(list, QSize(400, 400)));
    QCOMPARE(list, (QList<QSize>{QSize(200, 200), QSize(300, 300), QSize(400, 400)}));
    // An edited file with more than three: only a list of three is trimmed.
    QList<QSize> long_ = {QSize(1, 1), QSize(2, 2), QSize(3, 3), QSize(4, 4)};
    QVERIFY(RegionChoices::AddRecent(long_, QSize(5, 5)));
    QCOMPARE(long_.size(), 5);
    QCOMPARE(RegionChoices::RecentText(QSize(1440, 900), 2.0), QStringLiteral("2880 x 1800"));
}

namespace {
QStringList texts(const QMenu* menu)
{
    QStringList list;
    for (QAction* action : menu->actions())
        list << (action->isSeparator() ? QStringLiteral("--") : action->text().trimmed());
    return list;
}

QString recordIni()
{
    return ConfigManager::getInstance()->CacheDirPath() + QStringLiteral("/setting/record.ini");
}
}

void tst_RegionChoices::menuOrderInScreenAndGameMode()
{
    CSettingManager::getInstance()->SetRecentlyUsed({QSize(640, 360)});
    QWidget panel;
    CRegionMenu screen(0, &panel);
    QCOMPARE(texts(screen.Menu()), (QStringList{"Full Screen", "Select Region", "Fixed Size", "Record without Screen",
                                                "--", "Recently Used", "640 x 360"}));
    QVERIFY(screen.Menu()->actions()[0]->text().startsWith(QStringLiteral("      ")));
    QVERIFY(!screen.RecentTitleAction()->isEnabled());
    QCOMPARE(texts(screen.FixedSizeMenu()),
             (QStringList{"4K 3840 x 2160", "2K 2048 x 1080", "Full HD 1920 x 1080", "HD 1280 x 720", "Standard 720 x 480",
                          "--", "YouTube (16:9)", "TikTok (9:16)", "Instagram (1:1)", "Standard (4:3)", "--", "Custom"}));

    CRegionMenu game(2, &panel);
    QCOMPARE(texts(game.Menu()), (QStringList{"Full Screen", "Select Region", "Fixed Size"}));
    game.AddRecentlyUsed(QSize(800, 600));
    QCOMPARE(CSettingManager::getInstance()->GetRecentlyUsed(), QList<QSize>{QSize(640, 360)});

    // Every entry that can be chosen goes through the group.
    QList<QAction*> chosen;
    connect(&screen, &CRegionMenu::SignalTriggered, this, [&chosen](QAction* action) { chosen << action; });
    screen.PresetActions()[2]->trigger();
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen[0]->data().value<STSelectRegion>().size, QSize(1920, 1080));
    screen.RecentTitleAction()->trigger();
    QCOMPARE(chosen.size(), 1);
}

void tst_RegionChoices::menuRecentSizesAreStored()
{
    // Storing a shorter list leaves the keys beyond it: start from none.
    QSettings(recordIni(), QSettings::IniFormat).remove(QStringLiteral("RecentlyUsed"));
    QVERIFY(CSettingManager::getInstance()->GetRecentlyUsed().isEmpty());
    QWidget panel;
    CRegionMenu menu(0, &panel);
    menu.AddRecentlyUsed(QSize(100, 100));
    menu.AddRecentlyUsed(QSize(200, 200));
    menu.AddRecentlyUsed(QSize(100, 100));
    QCOMPARE(menu.RecentActions().size(), 2);
    menu.AddRecentlyUsed(QSize(300, 300));
    menu.AddRecentlyUsed(QSize(400, 400));
    QCOMPARE(menu.RecentActions().size(), 3);
    QCOMPARE(texts(menu.Menu()).mid(6), (QStringList{"200 x 200", "300 x 300", "400 x 400"}));
    QCOMPARE(CSettingManager::getInstance()->GetRecentlyUsed(),
             (QList<QSize>{QSize(200, 200), QSize(300, 300), QSize(400, 400)}));
    QSettings ini(recordIni(), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("RecentlyUsed/Used_0")).toSize(), QSize(200, 200));
    QCOMPARE(ini.value(QStringLiteral("RecentlyUsed/Used_2")).toSize(), QSize(400, 400));

    // A new panel shows what was stored.
    CRegionMenu again(0, &panel);
    QCOMPARE(again.RecentActions().size(), 3);
    QCOMPARE(again.RecentActions()[0]->data().value<STSelectRegion>(), (STSelectRegion{QSize(200, 200), false, -1}));
}

void tst_RegionChoices::menuRebuildsScreenEntries()
{
    QWidget panel;
    CRegionMenu menu(0, &panel);
    QAction* first = menu.ScreenActions()[0];
    QAction* replaced = menu.UpdateScreenInfo(first);
    QVERIFY(replaced);
    QCOMPARE(menu.ScreenActions().size(), QGuiApplication::screens().size());
    QCOMPARE(menu.Menu()->actions()[0], replaced);
    QCOMPARE(menu.Menu()->actions()[1], menu.SelectRegionAction());
    QVERIFY(!menu.UpdateScreenInfo(menu.SelectRegionAction()));
}

void tst_RegionChoices::multiScreenTip()
{
    const QString store = ConfigManager::getInstance()->CacheDirPath() + QStringLiteral("/record/game.ini");
    QFile::remove(store);
    QVERIFY(RegionChoices::IsNeedShowMultiScreenTip());
    RegionChoices::ShowMultiScreenAgain(false);
    QVERIFY(QFile::exists(store));
    // Its presence alone counts, whatever the value.
    QVERIFY(!RegionChoices::IsNeedShowMultiScreenTip());
}

PX_APP_TEST_MAIN(tst_RegionChoices, "tst_regionchoices")
#include "tst_regionchoices.moc"
