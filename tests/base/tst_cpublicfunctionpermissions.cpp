#include <QtTest>

#include "CPublicFunction.h"
#include "permissions/CPrivacyPermissions.h"

using namespace PXBase;

Q_DECLARE_METATYPE(PXBase::EPermissionStatus)

class tst_CPublicFunctionPermissions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void desktopGrantsEverything();
    void overridesReachTheTests();
    void mediumRequests_data();
    void mediumRequests();
    void screenRequests_data();
    void screenRequests();
};

void tst_CPublicFunctionPermissions::cleanup()
{
    CPrivacyPermissions::ClearTestOverrides();
}

void tst_CPublicFunctionPermissions::desktopGrantsEverything()
{
    QVERIFY(CPublicFunction::IsScreenRecordAuthorized());
    QVERIFY(CPublicFunction::IsWebcamAuthorized());
    QVERIFY(CPublicFunction::IsMicroAuthorized());
    QVERIFY(CPublicFunction::IsMouseAuthorized());
    QVERIFY(CPublicFunction::IsKeyboardAuthorized());
    QVERIFY(CPublicFunction::RequestWebcamAccess());
    QVERIFY(CPublicFunction::RequestMicroAccess());
    CPublicFunction::RequestScreenRecordAccess();
    QVERIFY(CPrivacyPermissions::TakeTestRequests().isEmpty());
}

void tst_CPublicFunctionPermissions::overridesReachTheTests()
{
    CPrivacyPermissions::setForTests(EPrivacyPermission::Camera, EPermissionStatus::Denied);
    QVERIFY(!CPublicFunction::IsWebcamAuthorized());
    QVERIFY(CPublicFunction::IsMicroAuthorized());
    QVERIFY(CPublicFunction::IsScreenRecordAuthorized());

    CPrivacyPermissions::setForTests(EPrivacyPermission::Microphone, EPermissionStatus::NotDetermined);
    CPrivacyPermissions::setForTests(EPrivacyPermission::ScreenRecord, EPermissionStatus::Denied);
    QVERIFY(!CPublicFunction::IsMicroAuthorized());
    QVERIFY(!CPublicFunction::IsScreenRecordAuthorized());

    CPrivacyPermissions::setForTests(EPrivacyPermission::Camera, EPermissionStatus::Granted);
    QVERIFY(CPublicFunction::IsWebcamAuthorized());

    CPrivacyPermissions::ClearTestOverrides();
    QVERIFY(CPublicFunction::IsMicroAuthorized());
    QVERIFY(CPublicFunction::IsScreenRecordAuthorized());
}

void tst_CPublicFunctionPermissions::mediumRequests_data()
{
    QTest::addColumn<EPermissionStatus>("status");
    QTest::addColumn<QString>("expected");
    // Only an undecided permission gets the system's prompt; a decided one,
    // granted or not, gets its pane.
    QTest::newRow("undecided") << EPermissionStatus::NotDetermined << "request";
    QTest::newRow("denied") << EPermissionStatus::Denied << "pane";
    QTest::newRow("granted") << EPermissionStatus::Granted << "pane";
}

void tst_CPublicFunctionPermissions::mediumRequests()
{
    QFETCH(EPermissionStatus, status);
    QFETCH(QString, expected);
    CPrivacyPermissions::setForTests(EPrivacyPermission::Camera, status);
    CPrivacyPermissions::setForTests(EPrivacyPermission::Microphone, status);
    QVERIFY(CPublicFunction::RequestWebcamAccess());
    QVERIFY(CPublicFunction::RequestMicroAccess());
    QCOMPARE(CPrivacyPermissions::TakeTestRequests(),
             (QStringList{expected + " camera", expected + " microphone"}));
}

void tst_CPublicFunctionPermissions::screenRequests_data()
{
    QTest::addColumn<EPermissionStatus>("status");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("granted opens nothing") << EPermissionStatus::Granted << QStringList();
    QTest::newRow("denied") << EPermissionStatus::Denied << QStringList{"request screen", "pane screen"};
    QTest::newRow("undecided") << EPermissionStatus::NotDetermined << QStringList{"request screen", "pane screen"};
}

void tst_CPublicFunctionPermissions::screenRequests()
{
    QFETCH(EPermissionStatus, status);
    QFETCH(QStringList, expected);
    CPrivacyPermissions::setForTests(EPrivacyPermission::ScreenRecord, status);
    CPublicFunction::RequestScreenRecordAccess();
    QCOMPARE(CPrivacyPermissions::TakeTestRequests(), expected);
}

QTEST_GUILESS_MAIN(tst_CPublicFunctionPermissions)
#include "tst_cpublicfunctionpermissions.moc"
