#include <QApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "AppTestEnv.h"
#include "PXApplication.h"
#include "PXEvent.h"
#include "RecordingFixtures.h"
#include "services/review/CReviewHandler.h"
#include "settings/CSettingManager.h"
#include "shell/mainview/MainView.h"
#include "recordings/RecordItem.h"
#include "recordings/RecordListPanel.h"
#include "tools/RecordToolPanel.h"
#include "tools/ToolItem.h"
#include "widgets/LoadBox.h"

using namespace RecordingFixtures;

// The two pages in the main view: where they sit, the busy indicator while
// the list loads, and the tools they ask the main view for.
class tst_RecordingsInMainView : public QObject
{
    Q_OBJECT

private slots:
    void pagesInTheStack();
    void busyWhileLoading();
    void toolsOpenFromBothPages();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<MainView> m_view;
};

void tst_RecordingsInMainView::pagesInTheStack()
{
    CReviewHandler::RecordReview();
    QVERIFY(makePicture(m_dir.filePath("out/screenshot/one.png"), QSize(320, 200)));
    CSettingManager::getInstance()->SetOutputPath(m_dir.filePath("out"));
    m_view = std::make_unique<MainView>();
    m_view->show();
    auto* list = m_view->findChild<RecordListPanel*>("page_list");
    auto* tools = m_view->findChild<RecordToolPanel*>("page_tool");
    QVERIFY(list);
    QVERIFY(tools);
    QStackedWidget* stack = m_view->Form().stack_page;
    QCOMPARE(stack->indexOf(list), 0);
    QCOMPARE(stack->indexOf(tools), 1);
    // The first scan comes by itself shortly after the start.
    QTRY_COMPARE_WITH_TIMEOUT(list->Rows().size(), 1, 20000);
}

void tst_RecordingsInMainView::busyWhileLoading()
{
    auto* list = m_view->findChild<RecordListPanel*>("page_list");
    QSignalSpy stop(list, &RecordListPanel::SignalStopLoadList);
    list->SlotRefreshRecordList();
    auto* box = list->findChild<LoadBox*>();
    QVERIFY(box);
    QVERIFY(box->isVisibleTo(list));
    QTRY_COMPARE_WITH_TIMEOUT(stop.count(), 1, 20000);
    QVERIFY(!box->isVisibleTo(list));
}

void tst_RecordingsInMainView::toolsOpenFromBothPages()
{
    auto* tools = m_view->findChild<RecordToolPanel*>("page_tool");
    tools->Tiles().at(1)->click();
    QPointer<QWidget> compressor = m_view->ToolWindow(60302);
    QVERIFY(compressor);
    m_view->CloseToolsWidget();
    QTRY_VERIFY(!compressor);

    // A finished recording joins the list, which switches to its type and shows.
    auto* list = m_view->findChild<RecordListPanel*>("page_list");
    const QString clip = m_dir.filePath("out/video/clip.mp4");
    QVERIFY(makeVideo(clip, 0, 1));
    m_view->AddRecordItem(clip, CRecord::Video);
    QTRY_VERIFY(!list->Rows().isEmpty() && list->Rows().first()->GetRecord().m_strPath == clip);
    QTRY_COMPARE(list->SelectedFilter(), int(RecordListPanel::FilterVideo));
    QTRY_VERIFY(list->isVisible());
    PXEvent::Post(list->Rows().first(), PXCommand::ItemDenoise);
    QTRY_VERIFY(m_view->ToolWindow(60303));
    m_view->CloseToolsWidget();
    QTRY_VERIFY(!m_view->ToolWindow(60303));
    m_view.reset();
}

int main(int argc, char** argv)
{
    PxAppTest::isolateHome();
    QCoreApplication::setOrganizationName(QStringLiteral("VornCapture"));
    QCoreApplication::setApplicationName(QStringLiteral("VornCapture"));
    PXApplication app(argc, argv);
    app.InitSkin();
    tst_RecordingsInMainView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recordingsinmainview.moc"
