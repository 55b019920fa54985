#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "AppTestEnv.h"
#include "PxTestEnv.h"
#include "recordings/CRenameBox.h"

namespace {

void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

QLineEdit* edit(CRenameBox& box)
{
    return box.findChild<QLineEdit*>("line_edit");
}

} // namespace

class tst_CRenameBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void showsBaseNameSelected();
    void checks_data();
    void checks();
    void returnConfirmsEscapeCancels();
    void staysCentredOnItsOwnerWhenTheTipShows();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_CRenameBox::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_CRenameBox::showsBaseNameSelected()
{
    const QString path = m_dir->filePath("clip.part.mp4");
    touch(path);
    CRenameBox box;
    box.SetNewName(path);
    QCOMPARE(edit(box)->text(), QStringLiteral("clip.part"));
    QCOMPARE(edit(box)->selectedText(), QStringLiteral("clip.part"));
}

void tst_CRenameBox::checks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tip");           // empty: accepted
    QTest::addColumn<QString>("newFile");       // file name after, empty: no rename
    QTest::newRow("plain") << "holiday" << "" << "holiday.mp4";
    QTest::newRow("spaces and line feed trimmed") << "  holi\nday  " << "" << "holiday.mp4";
    QTest::newRow("empty") << "" << "The file name cannot be empty" << "";
    QTest::newRow("only spaces") << "    " << "The file name cannot be empty" << "";
    QTest::newRow("invalid character") << "a:b" << "Invalid file name" << "";
    QTest::newRow("slash") << "../escape" << "Invalid file name" << "";
    QTest::newRow("taken") << "taken" << "The file name already exists." << "";
    QTest::newRow("taken wins over invalid") << "t:aken" << "The file name already exists." << "";
    QTest::newRow("unchanged") << "20240101_120000_video" << "" << "";
    // The file system takes 255 bytes of name, extension included.
    QTest::newRow("longest name") << QString(251, 'a') << "" << QString(251, 'a') + ".mp4";
    QTest::newRow("a byte too long") << QString(252, 'a') << "Invalid file name" << "";
    QTest::newRow("too long in UTF-8") << QString(126, QChar(0xe4)) << "Invalid file name" << "";
    // Names differ by case here: a real rename.
    QTest::newRow("case only") << "20240101_120000_VIDEO" << "" << "20240101_120000_VIDEO.mp4";
}

void tst_CRenameBox::checks()
{
    QFETCH(QString, typed);
    QFETCH(QString, tip);
    QFETCH(QString, newFile);
    const QString path = m_dir->filePath("20240101_120000_video.mp4");
    touch(path);
    touch(m_dir->filePath("taken.mp4"));
    touch(m_dir->filePath("t:aken.mp4"));

    CRenameBox box;
    box.SetNewName(path);
    edit(box)->setText(typed);
    QPushButton* ok = box.findChild<QPushButton*>("button_ok");
    box.show();
    ok->click();
    QCOMPARE(box.Tip(), tip);
    QCOMPARE(box.result() == QDialog::Accepted, tip.isEmpty());
    QCOMPARE(box.isVisible(), !tip.isEmpty());
    if (newFile.isEmpty()) {
        QVERIFY(box.NewPath().isEmpty());
        QVERIFY(QFile::exists(path));
    } else {
        QCOMPARE(box.NewPath(), m_dir->filePath(newFile));
        QVERIFY(QFile::exists(m_dir->filePath(newFile)));
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).contains("20240101_120000_video.mp4"), false);
    }
    // A refused name leaves the typed text for the user to mend.
    if (!tip.isEmpty())
        QCOMPARE(edit(box)->text(), typed);
}

void tst_CRenameBox::returnConfirmsEscapeCancels()
{
    const QString path = m_dir->filePath("clip.mp4");
    touch(path);
    {
        CRenameBox box;
        box.SetNewName(path);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::keyClick(edit(box), Qt::Key_Enter);   // the keypad's Enter does nothing
        QVERIFY(box.isVisible());
        edit(box)->setText("renamed");
        QTest::keyClick(edit(box), Qt::Key_Return);
        QTRY_VERIFY(!box.isVisible());
        QCOMPARE(box.result(), int(QDialog::Accepted));
        QCOMPARE(box.NewPath(), m_dir->filePath("renamed.mp4"));
    }
    // Escape, through the X server as a user presses it, cancels: the name
    // typed is not taken.
    CRenameBox box;
    box.SetNewName(m_dir->filePath("renamed.mp4"));
    box.show();
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box, 20000));
    edit(box)->setText("other");
    QTRY_VERIFY(edit(box)->hasFocus());
    QVERIFY(PxTest::runProgram("xdotool", {"key", "Escape"}, 20000).exitCode == 0);
    QTRY_VERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Rejected));
    QVERIFY(box.NewPath().isEmpty());
    QVERIFY(QFile::exists(m_dir->filePath("renamed.mp4")));
    QVERIFY(!QFile::exists(m_dir->filePath("other.mp4")));
}

// The box grows by the tip's line; on the X server it must stay over its
// owner, where it was shown, not jump to the screen's corner.
void tst_CRenameBox::staysCentredOnItsOwnerWhenTheTipShows()
{
    const QString path = m_dir->filePath("clip.mp4");
    touch(path);
    touch(m_dir->filePath("taken.mp4"));
    QWidget owner;
    owner.setGeometry(500, 300, 900, 600);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    CRenameBox box(&owner);
    box.SetNewName(path);

    QRect shown;
    QRect afterTip;
    QTimer::singleShot(0, &box, [&]() {
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTRY_VERIFY_WITH_TIMEOUT(!(shown = PxTest::windowOnServer(box.winId())).isNull(), 20000);
        // Placed, and the toolkit knows where (a manager may have framed it
        // while the toolkit was reading its place).
        QTRY_COMPARE_WITH_TIMEOUT(box.geometry().topLeft(), (shown = PxTest::windowOnServer(box.winId())).topLeft(), 20000);
        edit(box)->setText("taken");
        box.findChild<QPushButton*>("button_ok")->click();
        QCOMPARE(box.Tip(), QStringLiteral("The file name already exists."));
        QTRY_VERIFY_WITH_TIMEOUT(PxTest::windowOnServer(box.winId()).height() > shown.height(), 20000);
        QTest::qWait(200);
        afterTip = PxTest::windowOnServer(box.winId());
        box.reject();
    });
    box.exec();
    const QPoint centre = owner.frameGeometry().center();
    // Over the middle of its owner (the toolkit leaves room for a frame the
    // manager does not draw around it).
    QVERIFY2((shown.center() - centre).manhattanLength() <= 60,
             qPrintable(QString("shown at %1,%2").arg(shown.x()).arg(shown.y())));
    QVERIFY2(afterTip.topLeft() == shown.topLeft(),
             qPrintable(QString("moved from %1,%2 to %3,%4").arg(shown.x()).arg(shown.y()).arg(afterTip.x()).arg(afterTip.y())));
}

int main(int argc, char** argv)
{
    PxAppTest::isolateHome();
    QApplication app(argc, argv);
    tst_CRenameBox tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_crenamebox.moc"
