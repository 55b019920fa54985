// The screen page's region, game and stream choices as they reach a
// recording: a region dragged on the real overlay, the game picker's wait
// and the stream picker's Cancel.
#include <QtTest>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "AppTestMain.h"
#include "CPublicFunction.h"
#include "CStyleMenu.h"
#include "DesktopUrlSpy.h"
#include "SelectFrame.h"
#include "XSessionTools.h"
#include "game/GameWindowRect.h"
#include "overlay/SelectAreaWidget.h"
#include "record/ScreenRecordPanel.h"
#include "region/CCustomBox.h"
#include "region/CRegionMenu.h"
#include "settings/CSettingManager.h"
#include "stream/StreamSelectBox.h"

namespace {

QPushButton* Button(QWidget* w, const char* name)
{
    return w->findChild<QPushButton*>(QLatin1String(name));
}

// The region and screen the panel asks the main view to record; the start
// is refused, so nothing records.
struct StartSpy
{
    int asked = 0;
    QRect rect;
    int screen = -1;
    explicit StartSpy(ScreenRecordPanel& panel)
    {
        QObject::connect(&panel, &ScreenRecordPanel::SignalStartRecordScreen, &panel,
                         [this](QRect r, bool& ok, int index) {
                             ++asked;
                             rect = r;
                             screen = index;
                             ok = false;
                         },
                         Qt::DirectConnection);
    }
};

// The page records the screen, without the microphone.
void RecordTheScreen(ScreenRecordPanel& panel)
{
    Button(&panel, "button_micro")->setChecked(false);
    CSettingManager::getInstance()->SwitchScreenOn(true);
}

} // namespace

class tst_ScreenRecordPanelRegion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void draggedRegionIsRecorded();
    void escapeKeepsTheRegionBefore();
    void customSizeShownAsTyped();
    void recDuringTheGameWaitStartsNothing();
    void streamCancelKeepsTheChoice();
    void chosenEntryKeepsTheButtonsText();
};

void tst_ScreenRecordPanelRegion::draggedRegionIsRecorded()
{
    if (!PXBase::CPublicFunction::IsScreenRecordAuthorized())
        QSKIP("screen recording not authorized");
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    RecordTheScreen(panel);
    StartSpy start(panel);
    QSignalSpy selectStart(&panel, &ScreenRecordPanel::SignalSelectStart);
    QSignalSpy finished(&panel, &ScreenRecordPanel::SignalSelectFinished);

    // Through the menu's group, as a click on the entry goes.
    panel.RegionMenu()->SelectRegionAction()->trigger();
    QCOMPARE(selectStart.count(), 1);
    SelectAreaWidget* overlay = panel.SelectArea();
    QVERIFY(overlay);
    QTRY_VERIFY(overlay->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(overlay));
    QTRY_VERIFY(PxX::isViewable(overlay));
    QVERIFY(PxX::movePointer(QPoint(1300, 700)));
    QVERIFY(PxX::buttonDown(1));
    QVERIFY(PxX::movePointer(QPoint(1200, 650)));
    QVERIFY(PxX::movePointer(QPoint(1000, 500)));
    QTRY_VERIFY(overlay->Frame()->isVisible());
    QVERIFY(PxX::buttonUp(1));
    QTRY_COMPARE(finished.count(), 1);

    Button(&panel, "button_rec")->click();
    QCOMPARE(start.asked, 1);
    QCOMPARE(start.rect, QRect(1000, 500, 300, 200));
    QCOMPARE(start.screen, 0);

    // Back to a whole screen: the full screen of the first screen again.
    panel.SlotSelectAreaClosed();
    Button(&panel, "button_rec")->click();
    QCOMPARE(start.asked, 2);
    QCOMPARE(start.rect, QRect(QPoint(0, 0), QGuiApplication::screens().first()->geometry().size()));
    panel.SetRegionVisible(false);
    QVERIFY(!overlay->isVisible());
}

void tst_ScreenRecordPanelRegion::escapeKeepsTheRegionBefore()
{
    if (!PXBase::CPublicFunction::IsScreenRecordAuthorized())
        QSKIP("screen recording not authorized");
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    RecordTheScreen(panel);
    StartSpy start(panel);
    QSignalSpy finished(&panel, &ScreenRecordPanel::SignalSelectFinished);
    QPushButton* region = panel.findChild<QWidget*>("widget_panel")->findChild<QPushButton*>("button_select");
    QVERIFY(region);

    // Escape at the first choice of all: the first screen, whole.
    panel.RegionMenu()->SelectRegionAction()->trigger();
    SelectAreaWidget* overlay = panel.SelectArea();
    QTRY_VERIFY(overlay->isVisible());
    QTest::keyClick(overlay, Qt::Key_Escape);
    QCOMPARE(finished.count(), 1);
    Button(&panel, "button_rec")->click();
    QCOMPARE(start.rect, QRect(QPoint(0, 0), QGuiApplication::screens().first()->geometry().size()));

    // A size from the menu, then two free selections given up in a row.
    QAction* standard = nullptr;
    for (QAction* entry : panel.RegionMenu()->PresetActions())
        if (entry->text().contains(QStringLiteral("720 x 480")))
            standard = entry;
    QVERIFY(standard);
    panel.SlotSelectRegion(standard);
    const QString text = region->text();
    const QRect chosen = overlay->m_rectSelect;
    for (int attempt = 1; attempt <= 2; ++attempt) {
        panel.RegionMenu()->SelectRegionAction()->trigger();
        QTRY_VERIFY(overlay->isVisible() && overlay->IsSelecting());
        QVERIFY(PxX::movePointer(QPoint(200 * attempt, 300)));
        QTRY_VERIFY(region->text() != text);
        QTest::keyClick(overlay, Qt::Key_Escape);
        QCOMPARE(finished.count(), 1 + attempt);
        QCOMPARE(region->text(), text);
        QCOMPARE(region->toolTip(), standard->text().trimmed());
        QCOMPARE(overlay->m_rectSelect, chosen);
        Button(&panel, "button_rec")->click();
        QCOMPARE(start.rect, chosen);
    }
    overlay->hide();
}

void tst_ScreenRecordPanelRegion::customSizeShownAsTyped()
{
    // The user types device pixels: the region button shows them as typed
    // (taken up to even sides, the size of the file), whatever the
    // display's scale.
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    QTimer answer;
    connect(&answer, &QTimer::timeout, &panel, [&answer] {
        auto* box = qobject_cast<CCustomBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        answer.stop();
        box->WidthEdit()->setText("1001");
        box->HeightEdit()->setText("601");
        box->OkButton()->click();
    });
    answer.start(50);
    panel.SlotSelectRegion(panel.RegionMenu()->CustomAction());
    QVERIFY(!answer.isActive());
    QWidget* column = panel.findChild<QWidget*>("widget_panel");
    QVERIFY(column);
    QCOMPARE(Button(column, "button_select")->text(), QString("1002 x 602"));
    QVERIFY(panel.SelectArea());
    panel.SelectArea()->hide();
}

void tst_ScreenRecordPanelRegion::recDuringTheGameWaitStartsNothing()
{
    ScreenRecordPanel panel(ScreenRecordPanel::ModeGame);
    Button(&panel, "button_micro")->setChecked(false);
    StartSpy start(panel);
    bool sawWait = false;
    bool sawModal = false;
    // No window has this id: its rectangle is unusable and the read waits.
    QTimer::singleShot(0, &panel, [&]() {
        QTimer::singleShot(GameWindowRect::kSettleMs / 5, &panel, [&]() {
            sawWait = GameWindowRect::IsWaiting();
            Button(&panel, "button_rec")->click();
            sawModal = QApplication::activeModalWidget() != nullptr;
        });
        QRect rect;
        QVERIFY(GameWindowRect::Read(WId(0x7ffffff0), rect));
    });
    QTRY_VERIFY(sawWait);
    QTRY_VERIFY(!GameWindowRect::IsWaiting());
    // Neither the picker nor a start came of the REC during the wait.
    QVERIFY(!sawModal);
    QCOMPARE(start.asked, 0);
}

void tst_ScreenRecordPanelRegion::streamCancelKeepsTheChoice()
{
    DesktopUrlSpy urls;
    CSettingManager::getInstance()->SelectStream(QStringLiteral("Twitch"));
    ScreenRecordPanel panel(ScreenRecordPanel::ModeStream);
    StartSpy start(panel);
    bool sawPicker = false;
    QTimer cancel;
    cancel.setInterval(50);
    connect(&cancel, &QTimer::timeout, &panel, [&]() {
        if (auto* box = qobject_cast<StreamSelectBox*>(QApplication::activeModalWidget())) {
            sawPicker = true;
            box->reject();
        }
    });
    cancel.start();
    // No platform yet: REC opens the picker instead of recording.
    Button(&panel, "button_rec")->click();
    QVERIFY(sawPicker);
    QCOMPARE(start.asked, 0);
    QCOMPARE(CSettingManager::getInstance()->GetSelectedStream(), QStringLiteral("Twitch"));
    QVERIFY(urls.opened.isEmpty());
    QVERIFY(Button(&panel, "button_reselect")->isHidden());
    // The device rows' buttons carry menus of their own.
    for (QPushButton* select : panel.findChildren<QPushButton*>("button_select"))
        QVERIFY(select->menu() != panel.RegionMenu()->Menu());
}

void tst_ScreenRecordPanelRegion::chosenEntryKeepsTheButtonsText()
{
    // The menu's entries start with blanks; the button shows the choice
    // where its first words stood.
    ScreenRecordPanel panel(ScreenRecordPanel::ModeScreen);
    QPushButton* region = nullptr;
    for (QPushButton* select : panel.findChildren<QPushButton*>("button_select"))
        if (select->menu() == panel.RegionMenu()->Menu())
            region = select;
    QVERIFY(region);
    const QString first = region->text();
    QCOMPARE(first, QObject::tr("Full Screen"));
    QList<QAction*> entries = panel.RegionMenu()->PresetActions();
    QVERIFY(!entries.isEmpty());
    entries.prepend(panel.RegionMenu()->ScreenActions().first());
    for (QAction* entry : entries) {
        panel.SlotSelectRegion(entry);
        QVERIFY2(!region->text().startsWith(QLatin1Char(' ')), qPrintable(region->text()));
        QCOMPARE(region->toolTip(), entry->text().trimmed());
    }
    panel.SlotSelectRegion(panel.RegionMenu()->ScreenActions().first());
    QCOMPARE(region->text(), first);
    if (panel.SelectArea())
        panel.SelectArea()->hide();
}

PX_APP_TEST_MAIN(tst_ScreenRecordPanelRegion, "tst_screenrecordpanelregion")

#include "tst_screenrecordpanelregion.moc"
