#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

#include "CGaReportManager.h"
#include "CHttpPostRequest.h"
#include "CKpReport.h"
#include "CPublicFunction.h"
#include "CaptureHttpServer.h"
#include "LocalHttpServer.h"
#include "PxTestEnv.h"

using namespace PXBase;

namespace {

// A key of the test's own; the real one is a setting of the build.
const QString kKey = QStringLiteral("TestSigningKey0123456789abcdefAB");
const QString kDeviceId = QStringLiteral("0123456789abcdef0123456789abcdef");

bool writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

class tst_CKpReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void signedReportAsServerChecksIt_data();
    void signedReportAsServerChecksIt();
    void channelDefaultAndEmpty();
    void nothingSentWithoutKeyOrEndpoint();
    void onlyHttpsEndpointsAreReportedTo_data();
    void onlyHttpsEndpointsAreReportedTo();
    void asyncReportEnds();
    void stopCancelsPendingReport();
    void managerForwards();
    void exitWithPendingReport();

private:
    void setKey(const QString& key);
    QString endpoint() const { return m_server.BaseUrl() + QStringLiteral("/log/v1/api/report"); }

    QTemporaryDir m_dir;
    TestCertificates m_certificates;
    CaptureHttpServer m_server;
};

void tst_CKpReport::setKey(const QString& key)
{
    // A new file each time: QSettings keeps a file it has read and may miss
    // a rewrite of the same size within the file system's time granularity.
    static int generation = 0;
    const QString path = m_dir.filePath(QStringLiteral("build_settings_%1.ini").arg(++generation));
    QVERIFY(writeText(path, "[report]\nsigning_key=" + key.toUtf8() + "\n"));
    qputenv("PX_BUILD_SETTINGS", path.toLocal8Bit());
}

void tst_CKpReport::initTestCase()
{
    // The report server speaks TLS, as the real one must.
    m_certificates = TestCertificates::create(m_dir.path());
    QVERIFY(m_certificates.ok);
    QVERIFY(m_certificates.trustInDefaultConfiguration());
    QVERIFY(m_server.UseTls(m_certificates.serverCert, m_certificates.serverKey));
    QVERIFY(m_server.Listen());
    setKey(kKey);
}

void tst_CKpReport::init()
{
    m_server.Clear();
    m_server.Answer(200, R"({"code":0})");
}

void tst_CKpReport::signedReportAsServerChecksIt_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("version");
    QTest::newRow("install") << "install" << "end" << "1.0.0";
    QTest::newRow("uninstall") << "uninstall" << "none" << "1.0.0";
    QTest::newRow("non-ASCII value") << "mf_show" << "none" << QString::fromUtf8("1.0 \xC3\xA4\xE5\xBD\x95");
}

void tst_CKpReport::signedReportAsServerChecksIt()
{
    QFETCH(QString, action);
    QFETCH(QString, status);
    QFETCH(QString, version);
    CKpReport report;
    report.InitData(endpoint(), kDeviceId, QStringLiteral("product-7"), version, QStringLiteral("partner"));
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    report.ReportKpData(action, status, true);
    const qint64 after = QDateTime::currentSecsSinceEpoch();

    QCOMPARE(m_server.Requests().size(), 1);
    const CaptureHttpServer::Request request = m_server.Requests().first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.headers.value("content-type"), QByteArray("application/json"));
    const QUrl url(QString::fromUtf8(request.target));
    QCOMPARE(url.path(), QStringLiteral("/log/v1/api/report"));
    const QUrlQuery query(url);
    QCOMPARE(query.queryItems().size(), 2);
    const QString sign = query.queryItemValue(QStringLiteral("sign"));
    const QString timestamp = query.queryItemValue(QStringLiteral("timestamp"));
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(sign).hasMatch());
    QVERIFY(timestamp.toLongLong() >= before && timestamp.toLongLong() <= after);

    // The server's check: the signed text is the bytes it received.
    const QString source = kKey + QStringLiteral("timestamp") + timestamp + QString::fromUtf8(request.body) + kKey;
    QCOMPARE(sign, CPublicFunction::GetStringMd5(source));
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    QCOMPARE(QJsonDocument(body).toJson(QJsonDocument::Compact), request.body);
    QCOMPARE(body.keys(), (QStringList{"action", "day", "device_id", "os", "product", "qd", "status", "version"}));
    QCOMPARE(body.value("action").toString(), action);
    QCOMPARE(body.value("status").toString(), status);
    QCOMPARE(body.value("device_id").toString(), kDeviceId);
    QCOMPARE(body.value("os").toString(), QStringLiteral("mac"));
    QCOMPARE(body.value("product").toString(), QStringLiteral("product-7"));
    QCOMPARE(body.value("qd").toString(), QStringLiteral("partner"));
    QCOMPARE(body.value("version").toString(), version);
    // The day is the same moment as the timestamp, in local time.
    const QDateTime day = QDateTime::fromString(body.value("day").toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QVERIFY(day.isValid());
    QCOMPARE(day.toSecsSinceEpoch(), timestamp.toLongLong());
}

void tst_CKpReport::channelDefaultAndEmpty()
{
    CKpReport report;
    const QDateTime now = QDateTime::currentDateTime();
    QCOMPARE(report.ReportBody("a", "b", now).value("qd").toString(), QStringLiteral("home"));
    report.InitData(endpoint(), kDeviceId, "p", "v", QString());
    QCOMPARE(report.ReportBody("a", "b", now).value("qd").toString(), QString());
    report.ReportKpData(QStringLiteral("mf_show"), QStringLiteral("none"), true);
    QCOMPARE(m_server.Requests().size(), 1);
    QCOMPARE(QJsonDocument::fromJson(m_server.Requests().first().body).object().value("qd").toString(), QString());
}

void tst_CKpReport::nothingSentWithoutKeyOrEndpoint()
{
    CKpReport report;
    report.ReportKpData(QStringLiteral("install"), QStringLiteral("end"), true);
    report.InitData(endpoint(), kDeviceId, "p", "v", "home");
    setKey(QString());
    report.ReportKpData(QStringLiteral("install"), QStringLiteral("end"), true);
    report.ReportKpData(QStringLiteral("mf_show"), QStringLiteral("none"), false);
    setKey(kKey);
    QTest::qWait(300);
    QVERIFY(m_server.Requests().isEmpty());
    QVERIFY(report.findChildren<CHttpPostRequest*>().isEmpty());
}

void tst_CKpReport::onlyHttpsEndpointsAreReportedTo_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<bool>("sent");
    QTest::newRow("https") << "https" << true;
    QTest::newRow("HTTPS") << "HTTPS" << true;
    // The device id and the product's life cycle, readable on the way.
    QTest::newRow("http") << "http" << false;
    QTest::newRow("no scheme") << "" << false;
    QTest::newRow("ftp") << "ftp" << false;
}

// A listener of each kind on the report's address: a plain one never sees
// a connection, neither blocking nor asynchronous.
void tst_CKpReport::onlyHttpsEndpointsAreReportedTo()
{
    QFETCH(QString, scheme);
    QFETCH(bool, sent);
    CaptureHttpServer plain;
    QVERIFY(plain.Listen());
    plain.Answer(200, R"({"code":0})");
    const quint16 port = sent ? m_server.Port() : plain.Port();
    const QString endpoint = (scheme.isEmpty() ? QString() : scheme + QStringLiteral("://"))
                             + QStringLiteral("127.0.0.1:%1/log/v1/api/report").arg(port);
    CKpReport report;
    report.InitData(endpoint, kDeviceId, "p", "v", "home");
    report.ReportKpData(QStringLiteral("install"), QStringLiteral("end"), true);
    report.ReportKpData(QStringLiteral("mf_show"), QStringLiteral("none"), false);
    if (sent) {
        QTRY_COMPARE_WITH_TIMEOUT(m_server.Requests().size(), 2, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(report.findChildren<CHttpPostRequest*>().isEmpty(), 10000);
        return;
    }
    QVERIFY(report.findChildren<CHttpPostRequest*>().isEmpty());
    QTest::qWait(300);
    QCOMPARE(plain.Connections(), 0);
    QCOMPARE(m_server.Connections(), 0);
}

void tst_CKpReport::asyncReportEnds()
{
    CKpReport report;
    report.InitData(endpoint(), kDeviceId, "p", "v", "home");
    report.ReportKpData(QStringLiteral("mf_show"), QStringLiteral("none"), false);
    QCOMPARE(report.findChildren<CHttpPostRequest*>().size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(m_server.Requests().size(), 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(report.findChildren<CHttpPostRequest*>().isEmpty(), 10000);
    QCOMPARE(QJsonDocument::fromJson(m_server.Requests().first().body).object().value("action").toString(),
             QStringLiteral("mf_show"));
}

void tst_CKpReport::stopCancelsPendingReport()
{
    m_server.Hold();
    CKpReport report;
    report.InitData(endpoint(), kDeviceId, "p", "v", "home");
    report.ReportKpData(QStringLiteral("mf_show"), QStringLiteral("none"), false);
    QPointer<CHttpPostRequest> request = report.findChildren<CHttpPostRequest*>().value(0);
    QVERIFY(request);
    QSignalSpy cancels(request.data(), &CHttpPostRequest::SignalRequestCancel);
    QTRY_COMPARE_WITH_TIMEOUT(m_server.Requests().size(), 1, 10000);
    QElapsedTimer timer;
    timer.start();
    report.StopReport();
    QTRY_VERIFY_WITH_TIMEOUT(request.isNull(), 5000);
    QCOMPARE(cancels.count(), 1);
    QVERIFY(timer.elapsed() < CHttpPostRequest::kRequestTimeoutMs / 2);
}

void tst_CKpReport::managerForwards()
{
    CGaReportManager* mgr = CGaReportManager::getInstance();
    mgr->InitKpData(endpoint(), kDeviceId, "p", "2.0", "home");
    mgr->SendKpReport(QStringLiteral("uninstall"), QStringLiteral("none"), true);
    QCOMPARE(m_server.Requests().size(), 1);
    const QJsonObject body = QJsonDocument::fromJson(m_server.Requests().first().body).object();
    QCOMPARE(body.value("action").toString(), QStringLiteral("uninstall"));
    QCOMPARE(body.value("version").toString(), QStringLiteral("2.0"));
}

void tst_CKpReport::exitWithPendingReport()
{
    const auto r = PxTest::runProgram(QCoreApplication::applicationFilePath(),
                                      {QStringLiteral("--child-exit"), endpoint(), m_certificates.caCert}, 60000);
    QVERIFY2(r.finished, r.err.constData());
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out.trimmed(), QByteArray("sent"));
}

int main(int argc, char** argv)
{
    if (argc > 3 && qstrcmp(argv[1], "--child-exit") == 0) {
        QCoreApplication app(argc, argv);
        TestCertificates certificates;
        certificates.caCert = QString::fromLocal8Bit(argv[3]);
        if (!certificates.trustInDefaultConfiguration())
            return 2;
        CGaReportManager* mgr = CGaReportManager::getInstance();
        mgr->InitKpData(QString::fromUtf8(argv[2]), kDeviceId, "p", "v", "home");
        mgr->SendKpReport(QStringLiteral("mf_show"), QStringLiteral("none"), false);
        QTimer::singleShot(500, &app, &QCoreApplication::quit);
        app.exec();
        printf("sent\n");
        return 0;
    }
    QCoreApplication app(argc, argv);
    tst_CKpReport test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ckpreport.moc"
