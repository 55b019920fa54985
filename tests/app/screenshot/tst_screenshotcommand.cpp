#include <QtTest>

#include <QKeyEvent>
#include <QScreen>

#include "AppTestEnv.h"
#include "PXApplication.h"
#include "PXEvent.h"
#include "authorize/UIAuthorize.h"
#include "permissions/CPrivacyPermissions.h"
#include "screenshot/FreeSnapBox.h"
#include "shell/mainview/MainView.h"

namespace {
FreeSnapBox* openBox()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<FreeSnapBox*>(w))
            return box;
    }
    return nullptr;
}
}

// The main view's screenshot command: it opens the screenshot window over
// the screen, stays out of the way while the window is open, and comes
// back when it closes.
class tst_ScreenshotCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hotKeyOpensTheWindowAndClosingBringsTheViewBack();
    void withoutPermissionThePermissionDialogOpens();

private:
    std::unique_ptr<MainView> m_view;
};

void tst_ScreenshotCommand::initTestCase()
{
    m_view = std::make_unique<MainView>();
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void tst_ScreenshotCommand::hotKeyOpensTheWindowAndClosingBringsTheViewBack()
{
    QVERIFY(!m_view->IsBusy());
    PXEvent::Post(m_view.get(), 70002);
    QTRY_VERIFY(openBox());
    QPointer<FreeSnapBox> box = openBox();
    QVERIFY(FreeSnapBox::m_bOpen);
    QVERIFY(m_view->IsBusy());
    QTRY_VERIFY(!m_view->isVisible());
    QTRY_VERIFY(box->isVisible());
    QCOMPARE(box->geometry(), QGuiApplication::primaryScreen()->geometry());

    // A second screenshot command while one is open opens nothing more.
    PXEvent::Post(m_view.get(), 70002);
    QTest::qWait(300);
    int boxes = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        boxes += qobject_cast<FreeSnapBox*>(w) ? 1 : 0;
    QCOMPARE(boxes, 1);

    QTest::keyClick(box.data(), Qt::Key_Escape);
    QTRY_VERIFY(!box);   // deleted on close
    QVERIFY(!FreeSnapBox::m_bOpen);
    QTRY_VERIFY(m_view->isVisible());
    QVERIFY(!m_view->IsBusy());
}

void tst_ScreenshotCommand::withoutPermissionThePermissionDialogOpens()
{
    PXBase::CPrivacyPermissions::setForTests(PXBase::EPrivacyPermission::ScreenRecord, PXBase::EPermissionStatus::Denied);
    bool dialogSeen = false;
    QTimer::singleShot(500, this, [&dialogSeen] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<UIAuthorize*>(w)) {
                dialogSeen = dialog->isVisible();
                dialog->done(0);
            }
        }
    });
    PXEvent::Post(m_view.get(), 70002);
    QTRY_VERIFY(dialogSeen);
    QTest::qWait(200);
    QVERIFY(!openBox());
    QVERIFY(!FreeSnapBox::m_bOpen);
    PXBase::CPrivacyPermissions::ClearTestOverrides();
}

int main(int argc, char** argv)
{
    PxAppTest::isolateHome();
    QCoreApplication::setOrganizationName(QStringLiteral("VornCapture"));
    QCoreApplication::setApplicationName(QStringLiteral("VornCapture"));
    PXApplication app(argc, argv);
    app.InitSkin();
    tst_ScreenshotCommand test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenshotcommand.moc"
