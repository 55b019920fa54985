// The shell's windows as the user sees them on the X display with a
// compositing manager, in English and German: every text fits its label
// or button, inside the window. (scripts/gallery.sh saves pictures of
// them.)
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "AppTestMain.h"
#include "PXApplication.h"
#include "PxTestEnv.h"
#include "ScopedCompositor.h"
#include "authorize/UIAuthorize.h"
#include "guide/GuidWidget.h"
#include "widgets/CountDownWidget.h"

// Each row goes through windows(): set the language, build one window, show it, wait, then measure
// its texts with checkTextsFit().
class tst_ShellWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void windows_data();
    void windows();

private:
    QWidget* build(const QString& which);
    void checkTextsFit(QWidget* window);
};

void tst_ShellWindows::initTestCase()
{
    // When this check fails, Qt Test runs none of the test functions.
    QVERIFY2(PxTest::hasDisplay(), "needs the test session's X server");
}

void tst_ShellWindows::cleanup()
{
    // The language belongs to the shared application object, so it is put back after each row, a
    // failed one included.
    PXApplication::s_instance->SetCurrentLanguage("English");
}

void tst_ShellWindows::windows_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("language");
    // Four windows in two languages make eight rows, named like "guide3 German".
    for (const char* language : {"English", "German"})
        for (const char* which : {"authorize", "countdown", "guide", "guide3"})
            QTest::newRow(qPrintable(QString("%1 %2").arg(which, language))) << which << language;
}

// Returns a window without a parent, not yet shown. The caller owns it and deletes it.
QWidget* tst_ShellWindows::build(const QString& which)
{
    if (which == "authorize") {
        auto* dialog = new UIAuthorize();
        dialog->SetAuthorizeState(UIAuthorize::kScreen | UIAuthorize::kMicro);
        dialog->move(200, 100);
        return dialog;
    }
    if (which == "countdown") {
        auto* countdown = new CountDownWidget();
        countdown->adjustSize();
        countdown->move(600, 200);
        return countdown;
    }
    // The guide over a stand-in of the main view.
    auto* view = new QWidget(nullptr, Qt::FramelessWindowHint);
    view->setObjectName("view");
    view->setAttribute(Qt::WA_StyledBackground);
    // The selector names this one widget, so the dark background is not handed down to the labels
    // and buttons of the guide, which is its child.
    view->setStyleSheet("QWidget#view { background-color: #1E2024; }");
    view->setGeometry(100, 100, 880, 560);
    // As a child of the view the guide is shown and deleted with it, so returning the view is
    // enough.
    auto* guide = new GuidWidget(view);
    guide->m_nSelectWidth = 130;
    guide->setGeometry(0, 0, 880, 560);
    if (which == "guide3") {
        // Two steps on from the first page, hence the name guide3.
        guide->Bubble()->SlotClickNext();
        guide->Bubble()->SlotClickNext();
    }
    return view;
}

// Works only on a window already shown, since hidden labels and buttons are skipped. The first
// text that does not fit ends the check and fails the row, with that text in the message.
void tst_ShellWindows::checkTextsFit(QWidget* window)
{
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QString what = label->objectName() + ": " + label->text();
        // Wrapped text is as wide as its label and grows downwards, so its height at the present
        // width is compared. Other text is compared by width. One pixel of rounding is allowed.
        if (label->wordWrap())
            QVERIFY2(label->heightForWidth(label->width()) <= label->height() + 1, qPrintable(what));
        else
            QVERIFY2(label->sizeHint().width() <= label->width() + 1, qPrintable(what));
        // The label may sit in nested widgets, so its corner is mapped to the window before the
        // two rectangles are compared.
        QVERIFY2(window->rect().contains(QRect(label->mapTo(window, QPoint(0, 0)), label->size())), qPrintable(what));
    }
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        const int textWidth = button->fontMetrics().horizontalAdvance(button->text());
        // Leaves 16 pixels for both sides together: a text of 60 pixels needs a button at least 76
        // wide.
        QVERIFY2(textWidth + 16 <= button->width(), qPrintable(button->text()));
    }
}

void tst_ShellWindows::windows()
{
    QFETCH(QString, which);
    QFETCH(QString, language);
    // Declared before the window, so compositing runs before the window appears and ends only
    // after it is deleted.
    ScopedCompositor compositor;
    QVERIFY(compositor.isRunning());
    // Has to come before build(), so that the window is made with its texts in this language.
    PXApplication::s_instance->SetCurrentLanguage(language);
    QScopedPointer<QWidget> window(build(which));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.data(), 10000));
    // Let the pictures load and the countdown move on from its first frame.
    QTest::qWait(1200);
    checkTextsFit(window.data());
}

PX_APP_TEST_MAIN(tst_ShellWindows, "tst_shellwindows")

#include "tst_shellwindows.moc"
