#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "CHttpPostRequest.h"
#include "CoreTestEnv.h"
#include "PXApplication.h"
#include "ServiceTestServer.h"
#include "services/review/CReviewHandler.h"
#include "services/review/ReviewWidget.h"

namespace {
ServiceTestServer* s_server = nullptr;
const QString kKey = QStringLiteral("0123456789abcdef0123456789abcdef");

QList<QPushButton*> Reasons(ReviewWidget& dialog)
{
    return dialog.findChildren<QPushButton*>("button_option");
}
} // namespace

class tst_ReviewWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dueOncePerVersion_data();
    void dueOncePerVersion();
    void submitFollowsTheChoice();
    void starWordsOnHover();
    void commentCappedAt400();
    void signedRatingSent();
    void notInterestedWithNothingChosen();
    void nothingSentWithoutAKey();
};

void tst_ReviewWidget::dueOncePerVersion_data()
{
    QTest::addColumn<QString>("recorded");   // "-": no record
    QTest::addColumn<bool>("due");
    // The running version is 1.0.0 (Info.plist of the test tree).
    QTest::newRow("no record") << "-" << true;
    QTest::newRow("older") << "0.9.0" << true;
    QTest::newRow("same") << "1.0.0" << false;
    QTest::newRow("same, written shorter") << "1" << true;   // 1 sorts before 1.0.0
    QTest::newRow("newer") << "3.0" << false;
    QTest::newRow("garbage") << "not a version" << true;
}

void tst_ReviewWidget::dueOncePerVersion()
{
    QFETCH(QString, recorded);
    QFETCH(bool, due);
    QCOMPARE(PXApplication::s_instance->GetAppValue("AppVersion"), QString("1.0.0"));
    const QString path = CReviewHandler::VersionRecordPath();
    QFile::remove(path);
    if (recorded != "-") {
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(recorded.toUtf8());
    }
    QCOMPARE(CReviewHandler::IsNeedShowReview(), due);
    QCOMPARE(CReviewHandler::IsNeedShowReview(), false);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), due ? QString("1.0.0") : recorded);
}

void tst_ReviewWidget::submitFollowsTheChoice()
{
    ReviewWidget dialog(nullptr);
    auto* submit = dialog.findChild<QPushButton*>("button_ok");
    QVERIFY(!submit->isEnabled());
    QCOMPARE(Reasons(dialog).size(), 5);
    QCOMPARE(Reasons(dialog).at(2)->text(), QString("Not user-friendly"));
    QTest::mouseClick(Reasons(dialog).at(0), Qt::LeftButton);
    QVERIFY(submit->isEnabled());
    QTest::mouseClick(Reasons(dialog).at(0), Qt::LeftButton);
    QVERIFY(!submit->isEnabled());
    auto* edit = dialog.findChild<QPlainTextEdit*>();
    edit->setPlainText("x");
    QVERIFY(submit->isEnabled());
    edit->clear();
    QVERIFY(!submit->isEnabled());
    dialog.findChild<QRadioButton*>("radioBtnFiveStar")->click();
    QVERIFY(submit->isEnabled());
    QCOMPARE(dialog.findChild<QLabel*>("label_review")->text(), QString("Absolutely amazing"));
    QVERIFY(!Reasons(dialog).at(0)->parentWidget()->isEnabled());
}

void tst_ReviewWidget::starWordsOnHover()
{
    ReviewWidget dialog(nullptr);
    auto* words = dialog.findChild<QLabel*>("label_review");
    QRadioButton* two = dialog.findChild<QRadioButton*>("radioBtnTwoStar");
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(two, &enter);
    QCOMPARE(words->text(), QString("Bad, I am unsatisfied"));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(two, &leave);
    QCOMPARE(words->text(), QString());
    dialog.findChild<QRadioButton*>("radioBtnFourStar")->click();
    QCoreApplication::sendEvent(two, &enter);
    QCoreApplication::sendEvent(two, &leave);
    QCOMPARE(words->text(), QString("Great, I am satisfied"));
}

void tst_ReviewWidget::commentCappedAt400()
{
    ReviewWidget dialog(nullptr);
    auto* edit = dialog.findChild<QPlainTextEdit*>();
    auto* counter = dialog.findChild<QLabel*>("label_word");
    QCOMPARE(counter->text(), QString("0/400"));
    edit->setPlainText(QString(500, QChar('a')));
    QCOMPARE(edit->toPlainText().size(), 400);
    QCOMPARE(counter->text(), QString("400/400"));
    QCOMPARE(counter->property("over").toBool(), true);
    edit->setPlainText(QString(399, QChar('b')));
    QCOMPARE(counter->text(), QString("399/400"));
    QCOMPARE(counter->property("over").toBool(), false);
}

void tst_ReviewWidget::signedRatingSent()
{
    s_server->ClearRequests();
    s_server->Route("/customer/evaluation", 200, R"({"code":0})");
    ReviewWidget dialog(nullptr);
    dialog.SetDeviceTypeString("unknown");
    dialog.SetUser("");
    dialog.findChild<QRadioButton*>("radioBtnThreeStar")->click();
    QTest::mouseClick(Reasons(dialog).at(0), Qt::LeftButton);
    QTest::mouseClick(Reasons(dialog).at(2), Qt::LeftButton);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    SaveToGallery(&dialog, "rating");
    QTimer::singleShot(0, [&]() { QTest::mouseClick(dialog.findChild<QPushButton*>("button_ok"), Qt::LeftButton); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    const QList<QJsonObject> requests = s_server->RequestsTo("/customer/evaluation");
    QCOMPARE(requests.size(), 1);
    QJsonObject body = QJsonDocument::fromJson(requests.at(0).value("body").toString().toUtf8()).object();
    QCOMPARE(body.value("score").toInt(), 3);
    QCOMPARE(body.value("faq").toString(), QString("1,3"));
    QCOMPARE(body.value("os").toString(), QString("linux"));
    QCOMPARE(body.value("device").toString(), QString("unknown"));
    QCOMPARE(body.value("sk").toString(), QString("qx"));
    QCOMPARE(body.value("product").toString(), QString("VC_Linux"));
    QVERIFY(body.value("message").toString().startsWith("Product Version: 1.0.0\r\nSystem Version: "));
    QVERIFY(body.value("message").toString().endsWith("\r\nSystem Arch: x64\r\nContent:None\r\n"));
    QVERIFY(qAbs(body.value("time").toDouble() - QDateTime::currentSecsSinceEpoch()) < 600);
    const QString sign = body.take("sign").toString();
    QCOMPARE(sign, PXBase::CHttpPostRequest::SignObject(body, kKey));
    QVERIFY(requests.at(0).value("headers").toObject().value("Cookie").toString().startsWith("sessionid="));
}

void tst_ReviewWidget::notInterestedWithNothingChosen()
{
    s_server->ClearRequests();
    ReviewWidget dialog(nullptr);
    QElapsedTimer clock;
    QTimer::singleShot(0, [&]() {
        clock.start();
        QMetaObject::invokeMethod(dialog.findChild<QLabel*>("label_forgot"), "linkActivated", Q_ARG(QString, "ForgetPassword"));
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(clock.elapsed() >= 900);
    QTest::qWait(300);
    QCOMPARE(s_server->RequestsTo("/customer/evaluation").size(), 0);
}

void tst_ReviewWidget::nothingSentWithoutAKey()
{
    s_server->ClearRequests();
    s_server->WriteBuildSettings({});
    ReviewWidget dialog(nullptr);
    dialog.findChild<QRadioButton*>("radioBtnOneStar")->click();
    QTimer::singleShot(0, [&]() { QTest::mouseClick(dialog.findChild<QPushButton*>("button_ok"), Qt::LeftButton); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QTest::qWait(300);
    QCOMPARE(s_server->RequestsTo("/customer/evaluation").size(), 0);
    s_server->WriteBuildSettings({"review/FormalSignKey=" + kKey});
}

int main(int argc, char** argv)
{
    return RunWithServer<tst_ReviewWidget>(argc, argv, s_server, {"review/FormalSignKey=" + kKey});
}

#include "tst_reviewwidget.moc"
