#include <memory>
#include <vector>

#include <QWindow>
#include <QtTest>

#include "TransparentWidget.h"
#include "PxTestEnv.h"
#include "XSessionTools.h"
#include "shape/CWindowShape.h"
#include "window/CNativeWindowLayer.h"
#include "window/CNullNativeWindowLayer.h"
#include "window/CXcbNativeWindowLayer.h"

// The real back-end, counting the native calls made through it.
class CountingLayer : public CXcbNativeWindowLayer
{
public:
    int levelCalls = 0, ignoreCalls = 0, shadowCalls = 0, invalidateCalls = 0;
    void setLevel(QWidget* w, int l) override { ++levelCalls; CXcbNativeWindowLayer::setLevel(w, l); }
    void setIgnoresMouseEvents(QWidget* w, bool v) override { ++ignoreCalls; CXcbNativeWindowLayer::setIgnoresMouseEvents(w, v); }
    void setHasShadow(QWidget* w, bool v) override { ++shadowCalls; CXcbNativeWindowLayer::setHasShadow(w, v); }
    void invalidateShadow(QWidget* w) override { ++invalidateCalls; CXcbNativeWindowLayer::invalidateShadow(w); }
    int calls() const { return levelCalls + ignoreCalls + shadowCalls + invalidateCalls; }
};

// A frameless window that counts the presses it gets.
class PressCounter : public TransparentWidget
{
public:
    explicit PressCounter(const QRect& geometry)
    {
        setWindowFlags(Qt::FramelessWindowHint);
        setGeometry(geometry);
    }
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

class tst_TransparentWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void nullWidgetDoesNothing();
    void levels();
    void shadowOnlyWhenChanged();
    void clickThroughDropsShadowOnChange();
    void clickThroughLetsClicksReachWindowBelow();
    void clickThroughSwitchesWhileMapped();
    void clickThroughSetBeforeShow();
    void recreatedNativeWindowStartsFresh();
    void levelsStayAboveOrdinaryWindows();
    void oneLevelKeepsTheLastShownOnTop();
    void miniaturizableClearWindow();
    void nullBackendHasNoNativeWindow();

private:
    CountingLayer* m_layer = nullptr;
};

void tst_TransparentWidget::init()
{
    QVERIFY2(PxTest::hasDisplay(), "needs the test session's X server");
    m_layer = new CountingLayer;
    CNativeWindowLayer::setInstance(m_layer);
}

void tst_TransparentWidget::cleanup()
{
    CNativeWindowLayer::setInstance(nullptr);
    delete m_layer;
    m_layer = nullptr;
}

void tst_TransparentWidget::nullWidgetDoesNothing()
{
    TransparentWidget::SetWidgetIgnoresMouseEvents(nullptr, true);
    TransparentWidget::SetWidgetStaysOnTop(nullptr, true);
    TransparentWidget::SetHasShadow(nullptr, false);
    TransparentWidget::StartNativeSystemMove(nullptr);
    QCOMPARE(m_layer->calls(), 0);
    QCOMPARE(TransparentWidget::WidgetLevel(nullptr), 0);
    QVERIFY(!TransparentWidget::WidgetIgnoresMouseEvents(nullptr));
    QVERIFY(!TransparentWidget::WidgetHasShadow(nullptr));
}

void tst_TransparentWidget::levels()
{
    TransparentWidget w;
    w.setWindowFlags(Qt::FramelessWindowHint);
    QCOMPARE(TransparentWidget::WidgetLevel(&w), 0);
    QVERIFY(w.windowHandle());   // asking made the native window
    w.SetWidgetStaysOnTop(true);
    QCOMPARE(TransparentWidget::WidgetLevel(&w), 101);
    QVERIFY(PxX::hasNetWmStateAbove(&w));
    QCOMPARE(m_layer->levelCalls, 1);
    w.SetWidgetStaysOnTop(true);
    QCOMPARE(m_layer->levelCalls, 1);
    // Off is the floating level, still above ordinary windows.
    TransparentWidget::SetWidgetStaysOnTop(&w, false);
    QCOMPARE(TransparentWidget::WidgetLevel(&w), 3);
    QVERIFY(PxX::hasNetWmStateAbove(&w));
    QCOMPARE(m_layer->levelCalls, 2);
    TransparentWidget::SetWidgetStaysOnTop(&w, false);
    QCOMPARE(m_layer->levelCalls, 2);
    // The frameless type the caller chose is kept.
    QCOMPARE(w.windowHandle()->flags() & Qt::WindowType_Mask, Qt::Window);
    QVERIFY(w.windowHandle()->flags() & Qt::FramelessWindowHint);

    // A child widget acts on its window.
    QWidget* child = new QWidget(&w);
    TransparentWidget::SetWidgetStaysOnTop(child, true);
    QCOMPARE(TransparentWidget::WidgetLevel(&w), 101);
    QVERIFY(!child->internalWinId());
    // Neither the level nor a show re-creates the native window: its id
    // stays the one the widget reports.
    const WId id = w.winId();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowHandle()->winId(), id);
    QVERIFY(PxX::stackIndex(&w) >= 0);
    QVERIFY(PxX::hasNetWmStateAbove(&w));
}

void tst_TransparentWidget::shadowOnlyWhenChanged()
{
    TransparentWidget w;
    QVERIFY(TransparentWidget::WidgetHasShadow(&w));
    w.SetHasShadow(true);
    QCOMPARE(m_layer->calls(), 0);
    w.SetHasShadow(false);
    QVERIFY(!TransparentWidget::WidgetHasShadow(&w));
    QCOMPARE(m_layer->shadowCalls, 1);
    QCOMPARE(m_layer->invalidateCalls, 1);
    w.SetHasShadow(false);
    QCOMPARE(m_layer->shadowCalls, 1);
    QCOMPARE(m_layer->invalidateCalls, 1);
    w.SetHasShadow(true);
    QVERIFY(TransparentWidget::WidgetHasShadow(&w));
    QCOMPARE(m_layer->shadowCalls, 2);
    QCOMPARE(m_layer->invalidateCalls, 1);
}

void tst_TransparentWidget::clickThroughDropsShadowOnChange()
{
    TransparentWidget w;
    w.SetWidgetIgnoresMouseEvents(false);
    QVERIFY(TransparentWidget::WidgetHasShadow(&w));
    QCOMPARE(m_layer->calls(), 0);

    w.SetWidgetIgnoresMouseEvents(true);
    QVERIFY(TransparentWidget::WidgetIgnoresMouseEvents(&w));
    QVERIFY(CWindowShape::NativeInputRegion(&w).isEmpty());
    QVERIFY(!TransparentWidget::WidgetHasShadow(&w));
    QCOMPARE(m_layer->invalidateCalls, 1);

    w.SetHasShadow(true);
    w.SetWidgetIgnoresMouseEvents(true);
    QVERIFY(TransparentWidget::WidgetHasShadow(&w));
    w.SetWidgetIgnoresMouseEvents(false);
    QVERIFY(!TransparentWidget::WidgetIgnoresMouseEvents(&w));
    QCOMPARE(CWindowShape::NativeInputRegion(&w), QRegion(w.rect()));
    QVERIFY(!TransparentWidget::WidgetHasShadow(&w));
    QCOMPARE(m_layer->ignoreCalls, 2);
    QCOMPARE(m_layer->invalidateCalls, 2);
}

void tst_TransparentWidget::clickThroughLetsClicksReachWindowBelow()
{
    const QRect area(1500, 700, 220, 180);
    PressCounter below(area);
    below.show();
    QVERIFY(QTest::qWaitForWindowExposed(&below));
    PressCounter above(area);
    above.show();
    QVERIFY(QTest::qWaitForWindowExposed(&above));
    QTRY_VERIFY(PxX::stackIndex(&above) > PxX::stackIndex(&below));
    const QPoint point = area.center();

    QVERIFY(PxX::click(point));
    QTRY_COMPARE_WITH_TIMEOUT(above.presses, 1, 10000);
    QCOMPARE(below.presses, 0);

    above.SetWidgetIgnoresMouseEvents(true);
    QVERIFY(PxX::click(point));
    QTRY_COMPARE_WITH_TIMEOUT(below.presses, 1, 10000);
    QCOMPARE(above.presses, 1);
    QVERIFY(above.isVisible());

    above.SetWidgetIgnoresMouseEvents(false);
    QVERIFY(PxX::click(point));
    QTRY_COMPARE_WITH_TIMEOUT(above.presses, 2, 10000);
    QCOMPARE(below.presses, 1);
}

void tst_TransparentWidget::clickThroughSwitchesWhileMapped()
{
    PressCounter w(QRect(1300, 880, 160, 120));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    int hides = 0;
    struct HideWatch : QObject {
        int* count;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Hide)
                ++*count;
            return false;
        }
    } watch;
    watch.count = &hides;
    w.installEventFilter(&watch);
    // As the annotation canvas does it: a switch every 100 ms.
    for (int i = 0; i < 8; ++i) {
        w.SetWidgetIgnoresMouseEvents(i % 2 == 0);
        QTest::qWait(100);
        QVERIFY(PxX::isViewable(&w));
    }
    QCOMPARE(hides, 0);
    QVERIFY(w.isVisible());
    QCOMPARE(TransparentWidget::WidgetIgnoresMouseEvents(&w), false);
}

void tst_TransparentWidget::clickThroughSetBeforeShow()
{
    // As the overlays do it: set up in the constructor, shown later.
    const QRect area(1500, 420, 200, 150);
    PressCounter below(area);
    below.show();
    QVERIFY(QTest::qWaitForWindowExposed(&below));
    PressCounter above(area);
    above.SetWidgetIgnoresMouseEvents(true);
    above.SetWidgetStaysOnTop(false);
    above.show();
    QVERIFY(QTest::qWaitForWindowExposed(&above));
    QTRY_VERIFY(PxX::stackIndex(&above) > PxX::stackIndex(&below));
    QVERIFY(PxX::click(area.center()));
    QTRY_COMPARE_WITH_TIMEOUT(below.presses, 1, 10000);
    QCOMPARE(above.presses, 0);
}

void tst_TransparentWidget::recreatedNativeWindowStartsFresh()
{
    TransparentWidget w;
    w.setWindowFlags(Qt::FramelessWindowHint);
    w.SetWidgetStaysOnTop(true);
    w.SetHasShadow(false);
    w.SetWidgetIgnoresMouseEvents(true);
    const int calls = m_layer->calls();
    // New flags make a new native window, which has none of the settings.
    w.setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    QCOMPARE(TransparentWidget::WidgetLevel(&w), 0);
    QVERIFY(!TransparentWidget::WidgetIgnoresMouseEvents(&w));
    QVERIFY(TransparentWidget::WidgetHasShadow(&w));
    // So setting them again is not taken for "no change".
    w.SetWidgetStaysOnTop(true);
    w.SetWidgetIgnoresMouseEvents(true);
    QVERIFY(m_layer->calls() > calls);
    QCOMPARE(TransparentWidget::WidgetLevel(&w), 101);
    QVERIFY(TransparentWidget::WidgetIgnoresMouseEvents(&w));
    QVERIFY(PxX::hasNetWmStateAbove(&w));
    // Switching click-through on the shown window keeps it above.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.SetWidgetIgnoresMouseEvents(false);
    w.SetWidgetIgnoresMouseEvents(true);
    QVERIFY(PxX::hasNetWmStateAbove(&w));
    QCOMPARE(TransparentWidget::WidgetLevel(&w), 101);
}

void tst_TransparentWidget::levelsStayAboveOrdinaryWindows()
{
    PressCounter floating(QRect(1300, 100, 200, 150));
    floating.show();
    QVERIFY(QTest::qWaitForWindowExposed(&floating));
    floating.SetWidgetStaysOnTop(false);
    PressCounter popup(QRect(1350, 150, 200, 150));
    popup.SetWidgetStaysOnTop(true);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));

    // An ordinary window shown later still goes under both.
    PressCounter ordinary(QRect(1320, 120, 200, 150));
    ordinary.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ordinary));
    QTRY_VERIFY(PxX::stackIndex(&ordinary) < PxX::stackIndex(&floating));
    QVERIFY(PxX::stackIndex(&floating) < PxX::stackIndex(&popup));

    // Raising the floating one does not put it over the pop-up level for long.
    floating.raise();
    ordinary.hide();
    ordinary.show();
    QTRY_VERIFY(PxX::stackIndex(&floating) < PxX::stackIndex(&popup));
    QVERIFY(PxX::stackIndex(&ordinary) < PxX::stackIndex(&floating));
}

void tst_TransparentWidget::oneLevelKeepsTheLastShownOnTop()
{
    // Floating windows shown one after the other, as the region overlay,
    // the main view and the countdown are: each later one stays over the
    // earlier ones when the windows are restacked.
    std::vector<std::unique_ptr<PressCounter>> floating;
    for (int i = 0; i < 6; ++i) {
        floating.push_back(std::make_unique<PressCounter>(QRect(1200 + 20 * i, 300 + 20 * i, 200, 150)));
        floating.back()->SetWidgetStaysOnTop(false);
        floating.back()->show();
        QVERIFY(QTest::qWaitForWindowExposed(floating.back().get()));
    }
    const auto inOrder = [&floating](const std::vector<int>& order) {
        for (size_t k = 1; k < order.size(); ++k)
            if (PxX::stackIndex(floating[order[k - 1]].get()) > PxX::stackIndex(floating[order[k]].get()))
                return false;
        return true;
    };
    // Another window shown restacks them all.
    PressCounter other(QRect(1100, 200, 100, 100));
    other.SetWidgetStaysOnTop(false);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QTest::qWait(100);
    QVERIFY(inOrder({ 0, 1, 2, 3, 4, 5 }));
    // The first one raised goes over the others, and stays there through the
    // next restack.
    floating[0]->raise();
    other.hide();
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    QTest::qWait(100);
    QVERIFY(inOrder({ 1, 2, 3, 4, 5, 0 }));
}

void tst_TransparentWidget::miniaturizableClearWindow()
{
    TransparentWidget w;
    w.SetMiniaturizable(true);
    QWidget* window = m_layer->nativeWindow(&w);
    QVERIFY(m_layer->styleMask(window) & CNativeWindowLayer::StyleMiniaturizable);
    QVERIFY(!m_layer->isOpaque(window));
    QCOMPARE(m_layer->backgroundColor(window).alpha(), 0);
    // A borderless window has no window buttons to show for it.
    QVERIFY(!m_layer->standardWindowButton(window, CNativeWindowLayer::MinimizeButton));
}

void tst_TransparentWidget::nullBackendHasNoNativeWindow()
{
    CNullNativeWindowLayer null;
    CNativeWindowLayer::setInstance(&null);
    TransparentWidget w;
    w.SetWidgetStaysOnTop(true);
    w.SetWidgetIgnoresMouseEvents(true);
    w.SetMiniaturizable(true);
    QCOMPARE(TransparentWidget::WidgetLevel(&w), 0);
    QVERIFY(!TransparentWidget::WidgetIgnoresMouseEvents(&w));
    QVERIFY(!w.windowHandle());
    CNativeWindowLayer::setInstance(m_layer);
}

QTEST_MAIN(tst_TransparentWidget)
#include "tst_transparentwidget.moc"
