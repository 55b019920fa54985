#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QMovie>
#include <QtTest>

#include "ConfigManager.h"
#include "CoreTestEnv.h"
#include "PXApplication.h"
#include "LinkCatcher.h"
#include "ServiceTestServer.h"
#include "services/networkimage/CNetworkImage.h"

namespace {
ServiceTestServer* s_server = nullptr;
}

class tst_CNetworkImage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void loadingAnimation();
    void pictureScaledToHeight();
    void failures_data();
    void failures();
    void stopLoad();
    void clickOpensOnlyHttps_data();
    void clickOpensOnlyHttps();
    void textsFollowTheLanguage();

private:
    QString m_pictureFile;
};

void tst_CNetworkImage::initTestCase()
{
    QImage picture(1416, 912, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    m_pictureFile = s_server->Folder() + "/wide.png";
    QVERIFY(picture.save(m_pictureFile));
    s_server->RouteFile("/wide.png", m_pictureFile, "image/png");
}

void tst_CNetworkImage::loadingAnimation()
{
    QMovie movie(ConfigManager::getInstance()->m_strSkinPath + "/resoures/messagecenter/loading.gif");
    QVERIFY(movie.isValid());
    QCOMPARE(movie.frameCount(), 18);
    QCOMPARE(movie.jumpToFrame(0), true);
    QCOMPARE(movie.currentImage().size(), QSize(64, 64));
    QCOMPARE(movie.nextFrameDelay(), 60);
    QCOMPARE(movie.loopCount(), -1);
}

void tst_CNetworkImage::pictureScaledToHeight()
{
    CNetworkImage view;
    QCOMPARE(view.GetLoadState(), int(CNetworkImage::Failed));
    view.StartLoad(s_server->Url("/wide.png").toString(), "https://example.com/");
    QCOMPARE(view.GetLoadState(), int(CNetworkImage::Loading));
    QTRY_COMPARE_WITH_TIMEOUT(view.GetLoadState(), int(CNetworkImage::Shown), 15000);
    QCOMPARE(view.findChild<QLabel*>("label_image")->pixmap(Qt::ReturnByValue).size(), QSize(708, 456));
}

void tst_CNetworkImage::failures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("type");
    QTest::newRow("404 page") << "/missing.png" << 0 << QByteArray() << "";
    QTest::newRow("HTML under 200") << "/page.png" << 200 << QByteArray("<html><body>sign in</body></html>") << "text/html";
    QTest::newRow("picture under 500") << "/error.png" << 500 << QByteArray() << "image/png";
    QTest::newRow("empty body") << "/empty.png" << 200 << QByteArray() << "image/png";
    QTest::newRow("empty address") << "" << 0 << QByteArray() << "";
}

void tst_CNetworkImage::failures()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, type);
    if (status == 500) {
        QFile file(m_pictureFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        body = file.readAll();
    }
    if (status != 0)
        s_server->Route(path, status, body, type);
    CNetworkImage view;
    view.StartLoad(path.isEmpty() ? QString() : s_server->Url(path).toString(), "https://example.com/");
    QTRY_COMPARE_WITH_TIMEOUT(view.GetLoadState(), int(CNetworkImage::Failed), 15000);
}

void tst_CNetworkImage::stopLoad()
{
    CNetworkImage view;
    view.StopLoad();
    QCOMPARE(view.GetLoadState(), int(CNetworkImage::Failed));
    s_server->Route("/slow.png", 200, "x", "image/png", 8000);
    view.StartLoad(s_server->Url("/slow.png").toString(), QString());
    QTest::qWait(200);
    QCOMPARE(view.GetLoadState(), int(CNetworkImage::Loading));
    view.StopLoad();
    QTRY_COMPARE(view.GetLoadState(), int(CNetworkImage::Failed));
}

void tst_CNetworkImage::clickOpensOnlyHttps_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://example.com/offer?x=1" << true;
    QTest::newRow("http") << "http://example.com/" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("file outside the program's folders") << "file:///etc/passwd" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_CNetworkImage::clickOpensOnlyHttps()
{
    QFETCH(QString, link);
    QFETCH(bool, opened);
    LinkCatcher catcher;
    CNetworkImage view;
    view.resize(708, 456);
    view.StartLoad(s_server->Url("/wide.png").toString(), link);
    QTRY_COMPARE_WITH_TIMEOUT(view.GetLoadState(), int(CNetworkImage::Shown), 15000);
    QTest::mouseClick(view.findChild<QLabel*>("label_image"), Qt::LeftButton);
    QCOMPARE(catcher.opened.size(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(catcher.opened.at(0), QUrl(link));
}

void tst_CNetworkImage::textsFollowTheLanguage()
{
    CNetworkImage view;
    auto texts = [&view]() {
        QStringList all;
        for (QLabel* label : view.findChildren<QLabel*>("label_gray"))
            all << label->text();
        return all;
    };
    QCOMPARE(texts(), QStringList({"Loading...", "Loading failed."}));
    // The language change reaches the widgets as posted events.
    PXApplication::s_instance->SetCurrentLanguage("German");
    QTRY_COMPARE(texts(), QStringList({"Wird geladen...", "Laden fehlgeschlagen."}));
    PXApplication::s_instance->SetCurrentLanguage("English");
    QTRY_COMPARE(texts(), QStringList({"Loading...", "Loading failed."}));
}

int main(int argc, char** argv)
{
    return RunWithServer<tst_CNetworkImage>(argc, argv, s_server);
}

#include "tst_cnetworkimage.moc"
