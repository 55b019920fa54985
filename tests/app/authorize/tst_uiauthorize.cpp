// The permission dialog with the camera refused through the permission
// seam and no sound server to record system sound from: rows, requests,
// polls, and how Escape, Done and the restart question end it.
#include <QDesktopServices>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QMovie>
#include <QSignalSpy>
#include <QtTest>

#include "AppTestMain.h"
#include "PXApplication.h"
#include "PXMessageBox.h"
#include "permissions/CPrivacyPermissions.h"
#include "authorize/UIAuthorize.h"

using PXBase::CPrivacyPermissions;
using PXBase::EPermissionStatus;
using PXBase::EPrivacyPermission;

// Takes the addresses the program hands the desktop to open.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl& url) { urls << url; }
};

class tst_UIAuthorize : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void openedWithMask5();
    void escapeBeforeARequestCloses();
    void escapeAfterARequestAsksToRestart();
    void restartQuestion_data();
    void restartQuestion();
    void pollTurnsTheRowDoneOnceGranted();
    void helpLinkOpensTheFaqOfTheBuild();

private:
    UIAuthorize* openDialog();
    PXMessageBox* restartBox(UIAuthorize* dialog);
};

void tst_UIAuthorize::initTestCase()
{
    // No sound server: system sound cannot be recorded, so the driver row
    // is offered.
    qputenv("PULSE_SERVER", "unix:/nonexistent/pulse/native");
}

void tst_UIAuthorize::init()
{
    CPrivacyPermissions::setForTests(EPrivacyPermission::Camera, EPermissionStatus::Denied);
    CPrivacyPermissions::TakeTestRequests();
}

void tst_UIAuthorize::cleanup()
{
    CPrivacyPermissions::ClearTestOverrides();
}

UIAuthorize* tst_UIAuthorize::openDialog()
{
    // As the main view opens it: the current mask, then shown without
    // blocking.
    auto* dialog = new UIAuthorize();
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->SetAuthorizeState(UIAuthorize::GetAuthorizeState());
    dialog->show();
    return dialog;
}

PXMessageBox* tst_UIAuthorize::restartBox(UIAuthorize* dialog)
{
    for (PXMessageBox* box : dialog->findChildren<PXMessageBox*>())
        if (box->isVisible())
            return box;
    return nullptr;
}

void tst_UIAuthorize::openedWithMask5()
{
    QCOMPARE(UIAuthorize::GetAuthorizeState(), UIAuthorize::kScreen | UIAuthorize::kMicro);
    QPointer<UIAuthorize> dialog = openDialog();
    Ui_UIAuthorize& f = dialog->form;
    for (CLoadButton* done : {f.button_screen, f.button_micro}) {
        QVERIFY(!done->isEnabled());
        QVERIFY(done->text().isEmpty());
        QVERIFY(done->DoneMark()->isVisible());
    }
    QVERIFY(f.button_camera->isEnabled());
    QCOMPARE(f.button_camera->text(), QString("Authorize"));
    QVERIFY(!f.button_camera->DoneMark()->isVisible());
    QVERIFY(f.button_install->isEnabled());
    QCOMPARE(f.button_install->text(), QString("Install"));
    QVERIFY(!f.button_ok->isEnabled());
    QCOMPARE(dialog->windowTitle(), QString("Authorize"));
    QVERIFY(f.button_camera->Movie()->isValid());
    dialog->close();
}

void tst_UIAuthorize::escapeBeforeARequestCloses()
{
    QPointer<UIAuthorize> dialog = openDialog();
    QSignalSpy finished(dialog.data(), &QDialog::finished);
    QTest::keyClick(dialog, Qt::Key_Escape);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), 0);
    QTRY_VERIFY(!dialog);
}

void tst_UIAuthorize::escapeAfterARequestAsksToRestart()
{
    QPointer<UIAuthorize> dialog = openDialog();
    QSignalSpy finished(dialog.data(), &QDialog::finished);
    CLoadButton* camera = dialog->form.button_camera;
    QTest::mouseClick(camera, Qt::LeftButton);
    // A refused camera is granted in the system's settings, so its pane is
    // what the request opens.
    QCOMPARE(CPrivacyPermissions::TakeTestRequests(), QStringList{"pane camera"});
    // Loading: no text, disabled, so a second request cannot be made.
    QVERIFY(!camera->isEnabled());
    QVERIFY(camera->text().isEmpty());
    QVERIFY(camera->LoadingMark()->isVisible());
    QCOMPARE(camera->Movie()->state(), QMovie::Running);
    QVERIFY(dialog->form.button_ok->isEnabled());
    QTest::mouseClick(camera, Qt::LeftButton);
    QVERIFY(CPrivacyPermissions::TakeTestRequests().isEmpty());

    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(dialog->isVisible());
    QTRY_VERIFY(restartBox(dialog));
    QCOMPARE(finished.count(), 0);
    dialog->close();
}

void tst_UIAuthorize::restartQuestion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("result");
    QTest::newRow("Restart") << "Restart" << 1;
    QTest::newRow("Later") << "Later" << 0;
}

void tst_UIAuthorize::restartQuestion()
{
    QFETCH(QString, answer);
    QFETCH(int, result);
    QPointer<UIAuthorize> dialog = openDialog();
    QSignalSpy finished(dialog.data(), &QDialog::finished);
    QTest::mouseClick(dialog->form.button_install, Qt::LeftButton);
    QTest::mouseClick(dialog->form.button_ok, Qt::LeftButton);
    QTRY_VERIFY(restartBox(dialog));
    PXMessageBox* box = restartBox(dialog);
    QPushButton* choice = nullptr;
    for (QPushButton* b : box->findChildren<QPushButton*>())
        if (b->isVisible() && b->text() == answer)
            choice = b;
    QVERIFY(choice);
    QTest::mouseClick(choice, Qt::LeftButton);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), result);
    QTRY_VERIFY(!dialog);
}

void tst_UIAuthorize::pollTurnsTheRowDoneOnceGranted()
{
    QPointer<UIAuthorize> dialog = openDialog();
    CLoadButton* camera = dialog->form.button_camera;
    QTest::mouseClick(camera, Qt::LeftButton);
    // Refused, the row keeps loading through the polls.
    QTest::qWait(UIAuthorize::kPollMs + 500);
    QVERIFY(camera->LoadingMark()->isVisible());
    QVERIFY(!camera->DoneMark()->isVisible());

    CPrivacyPermissions::setForTests(EPrivacyPermission::Camera, EPermissionStatus::Granted);
    QTRY_VERIFY_WITH_TIMEOUT(camera->DoneMark()->isVisible(), UIAuthorize::kPollMs * 3);
    QVERIFY(!camera->LoadingMark()->isVisible());
    QCOMPARE(camera->Movie()->state(), QMovie::NotRunning);
    QVERIFY(!camera->isEnabled());
    // The other rows are untouched, and Done is still offered.
    QVERIFY(dialog->form.button_install->isEnabled());
    QVERIFY(dialog->form.button_ok->isEnabled());
    delete dialog.data();
}

void tst_UIAuthorize::helpLinkOpensTheFaqOfTheBuild()
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("http", &catcher, "open");
    QTemporaryDir dir;
    const QString ini = dir.filePath("build_settings.ini");
    qputenv("PX_BUILD_SETTINGS", ini.toUtf8());
    QPointer<UIAuthorize> dialog = openDialog();
    // Not set in the build: there is no page to open.
    emit dialog->form.label_link->linkActivated("trouble");
    QVERIFY(catcher.urls.isEmpty());

    QSettings settings(ini, QSettings::IniFormat);
    settings.setValue("product/faq_host", "http://127.0.0.1:9");
    settings.sync();
    emit dialog->form.label_link->linkActivated("trouble");
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl("http://127.0.0.1:9/faqs?tag=Vorn%20Capture")});
    QDesktopServices::unsetUrlHandler("http");
    qunsetenv("PX_BUILD_SETTINGS");
    delete dialog.data();
}

PX_APP_TEST_MAIN(tst_UIAuthorize, "tst_uiauthorize")

#include "tst_uiauthorize.moc"
