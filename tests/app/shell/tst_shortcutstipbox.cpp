// The notice of hot keys another program holds.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "AppTestMain.h"
#include "PXApplication.h"
#include "shell/ShortcutsTipBox.h"

// Fills the box through SetShortcuts() and reads the result from its child widgets, found by type
// or object name. Renaming label_gray, button_ok or button_cancel therefore breaks these tests.
class tst_ShortcutsTipBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsOnePerLine();
    void unreadableOnesAreNotBlamedOnAnotherProgram_data();
    void unreadableOnesAreNotBlamedOnAnotherProgram();
    void yesAcceptsLaterRejects_data();
    void yesAcceptsLaterRejects();
};

void tst_ShortcutsTipBox::listsOnePerLine()
{
    ShortcutsTipBox box;
    box.SetShortcuts({"Screenshot", "Pause"});
    auto* list = box.findChild<QPlainTextEdit*>();
    QVERIFY(list && list->isReadOnly());
    QCOMPARE(list->toPlainText(), QString("Screenshot\nPause"));
    // Two blocks for two names: no empty line follows the last.
    QCOMPARE(list->document()->blockCount(), 2);
}

// The heading depends on the first list alone. When it is empty nothing is held elsewhere, so
// another application is not mentioned, but a single taken shortcut brings that wording back.
void tst_ShortcutsTipBox::unreadableOnesAreNotBlamedOnAnotherProgram_data()
{
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("heading");
    const QString inUse = "The following shortcuts may be in use by another application:";
    QTest::newRow("unreadable alone") << QStringList() << "The following shortcuts could not be set up:";
    QTest::newRow("with a taken one") << QStringList{"Pause/Resume (Ctrl+Space)"} << inUse;
}

void tst_ShortcutsTipBox::unreadableOnesAreNotBlamedOnAnotherProgram()
{
    QFETCH(QStringList, taken);
    QFETCH(QString, heading);
    ShortcutsTipBox box;
    box.SetShortcuts(taken, {ShortcutsTipBox::UnreadableRow("Start/Stop")});
    QCOMPARE(box.findChildren<QLabel*>("label_gray").value(0)->text(), heading);
    // Taken shortcuts come first and unreadable ones after them. The second row therefore reads
    // "Pause/Resume (Ctrl+Space)", then the line for Start/Stop.
    QCOMPARE(box.findChild<QPlainTextEdit*>()->toPlainText(),
             (taken + QStringList{"Start/Stop: the key combination could not be read"}).join('\n'));
}

void tst_ShortcutsTipBox::yesAcceptsLaterRejects_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("Yes") << "button_ok" << int(QDialog::Accepted);
    QTest::newRow("Later") << "button_cancel" << int(QDialog::Rejected);
}

void tst_ShortcutsTipBox::yesAcceptsLaterRejects()
{
    QFETCH(QString, button);
    QFETCH(int, result);
    ShortcutsTipBox box;
    box.SetShortcuts({"Start/Stop"});
    // exec() blocks until the dialog closes, so the click is queued beforehand and delivered by
    // the event loop that exec() runs. With the box as context, the click is dropped if the box is
    // gone.
    QTimer::singleShot(0, &box, [&box, button] {
        QPushButton* b = box.findChild<QPushButton*>(button);
        QVERIFY(b);
        b->click();
    });
    // exec() returns the dialog's result code, which tells the two buttons apart.
    QCOMPARE(box.exec(), result);
}

PX_APP_TEST_MAIN(tst_ShortcutsTipBox, "tst_shortcutstipbox")

#include "tst_shortcutstipbox.moc"
