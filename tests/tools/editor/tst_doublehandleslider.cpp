// The editor's timeline: fractions of the maximum value, the drag rules of
// its handles and marker, and the time texts.
#include "common/TimeText.h"
#include "slider/DoubleHandleSlider.h"

#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

class TestDoubleHandleSlider : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void time_text_data();
    void time_text();
    void new_slider_and_a_new_maximum();
    void fractions_of_the_maximum_data();
    void fractions_of_the_maximum();
    void handles_reach_the_borders();
    void handles_keep_their_order();
    void handles_snap_to_the_marker();
    void marker_drag_and_press_signals();
    void drag_without_a_new_value_emits_nothing();
    void resize_keeps_the_fractions();
    void whole_seconds_data();
    void whole_seconds();
    void handle_followed_by_the_marker_moves_freely();
    void ends_set_while_pressed_rest_on_seconds_too();

private:
    QLabel* part(const char* name) const { return m_slider->findChild<QLabel*>(name); }
    // Presses a part, drags to x in the slider and releases.
    void drag(const char* name, int x);

    std::unique_ptr<DoubleHandleSlider> m_slider;
};

// 816 wide: the handles' track is 800 pixels, the marker's 799.
void TestDoubleHandleSlider::init()
{
    m_slider = std::make_unique<DoubleHandleSlider>();
    m_slider->resize(816, 40);
    m_slider->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_slider.get()));
}

void TestDoubleHandleSlider::cleanup()
{
    m_slider.reset();
}

void TestDoubleHandleSlider::drag(const char* name, int x)
{
    QLabel* label = part(name);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(x, 20), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_slider.get(), &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &release);
}

void TestDoubleHandleSlider::time_text_data()
{
    QTest::addColumn<qint64>("us");
    QTest::addColumn<bool>("floor");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << true << "00:00:00";
    QTest::newRow("half a second rounds up even when rounding down") << qint64(500000) << true << "00:00:01";
    QTest::newRow("1.5 s down") << qint64(1500000) << true << "00:00:01";
    QTest::newRow("1.5 s up") << qint64(1500000) << false << "00:00:02";
    QTest::newRow("90.5 s range") << qint64(90500000) << true << "00:01:30";
    QTest::newRow("0.4 s range") << qint64(400000) << true << "00:00:01";
    QTest::newRow("100 hours") << qint64(360000) * 1000000 << true << "100:00:00";
}

void TestDoubleHandleSlider::time_text()
{
    QFETCH(qint64, us);
    QFETCH(bool, floor);
    QFETCH(QString, text);
    QCOMPARE(formatTimeDuration(us, floor), text);
}

void TestDoubleHandleSlider::new_slider_and_a_new_maximum()
{
    qint64 a = -1, b = -1, p = -1;
    m_slider->GetSliderMinMax(a, b);
    m_slider->GetSliderPos(p);
    QCOMPARE(a, qint64(0));
    QCOMPARE(b, qint64(100));
    QCOMPARE(p, qint64(0));
    m_slider->SetMaxValue(60000000);
    m_slider->GetSliderMinMax(a, b);
    QCOMPARE(b, qint64(60000000));
    QCOMPARE(part("label_min")->toolTip(), QString("Start Frame"));
    QCOMPARE(part("label_max")->toolTip(), QString("End Frame"));
    QCOMPARE(part("label_pos")->size(), QSize(17, 40));
    QCOMPARE(part("label_max")->pos(), QPoint(808, 12));
}

void TestDoubleHandleSlider::fractions_of_the_maximum_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("x");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QPoint>("labelPos");
    // Start handle: d = x - 4, fraction d / 800.
    QTest::newRow("start at a quarter") << QString("label_min") << 204 << qint64(15000000) << QPoint(200, 12);
    // End handle: d = x - 4, fraction (d - 8) / 800.
    QTest::newRow("end at three quarters") << QString("label_max") << 612 << qint64(45000000) << QPoint(608, 12);
    // Marker: X = x - 8, fraction X / 799.
    QTest::newRow("marker") << QString("label_pos") << 407 << qint64(29962453) << QPoint(399, 0);
}

void TestDoubleHandleSlider::fractions_of_the_maximum()
{
    QFETCH(QString, name);
    QFETCH(int, x);
    QFETCH(qint64, value);
    QFETCH(QPoint, labelPos);
    m_slider->SetMaxValue(60000000);
    if (name == "label_min")
        m_slider->SetSliderPos(60000000);  // the marker out of the way
    drag(name.toLatin1().constData(), x);
    qint64 a = 0, b = 0, p = 0;
    m_slider->GetSliderMinMax(a, b);
    m_slider->GetSliderPos(p);
    const qint64 got = name == "label_min" ? a : name == "label_max" ? b : p;
    QCOMPARE(got, value);
    QCOMPARE(part(name.toLatin1().constData())->pos(), labelPos);
}

void TestDoubleHandleSlider::handles_reach_the_borders()
{
    m_slider->SetMaxValue(60000000);
    m_slider->SetSliderPos(30000000);
    drag("label_max", 5000);
    drag("label_min", -300);
    qint64 a = -1, b = -1;
    m_slider->GetSliderMinMax(a, b);
    QCOMPARE(a, qint64(0));
    QCOMPARE(b, qint64(60000000));
}

void TestDoubleHandleSlider::handles_keep_their_order()
{
    m_slider->SetMaxValue(80000000);
    m_slider->SetSliderPos(80000000);
    drag("label_max", 404);  // end at d = 400
    QCOMPARE(part("label_max")->x(), 400);
    drag("label_min", 700);  // start stops 8 pixels left of the end
    QCOMPARE(part("label_min")->x(), 392);
    drag("label_max", 100);  // end stops 8 pixels right of the start
    QCOMPARE(part("label_max")->x(), 400);
    // Touching handles mark the same value: an empty range.
    qint64 a = 0, b = 0;
    m_slider->GetSliderMinMax(a, b);
    QCOMPARE(a, b);
}

void TestDoubleHandleSlider::handles_snap_to_the_marker()
{
    m_slider->SetMaxValue(60000000);
    m_slider->SetSliderPos(30000000);  // marker at x = 399
    const int markerX = part("label_pos")->x();
    QCOMPARE(markerX, 399);
    drag("label_min", markerX + 4 + 5);  // d within 8 of the marker
    QCOMPARE(part("label_min")->x(), markerX);
    drag("label_max", markerX + 4 + 12);  // d inside the marker
    QCOMPARE(part("label_max")->x(), markerX + 9);
}

void TestDoubleHandleSlider::marker_drag_and_press_signals()
{
    m_slider->SetMaxValue(60000000);
    QSignalSpy pressed(m_slider.get(), SIGNAL(SignalHanderPressed(bool)));
    QSignalSpy moved(m_slider.get(), SIGNAL(SignalPosChanged(qlonglong)));
    QSignalSpy minChanged(m_slider.get(), SIGNAL(SignalMinChanged(qlonglong)));
    QSignalSpy maxChanged(m_slider.get(), SIGNAL(SignalMaxChanged(qlonglong)));
    drag("label_pos", 5000);
    QCOMPARE(pressed.takeFirst().at(0).toBool(), false);
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.first().at(0).toLongLong(), qlonglong(60000000));
    QCOMPARE(part("label_pos")->x(), 799);
    drag("label_max", 500);
    QCOMPARE(pressed.takeFirst().at(0).toBool(), true);
    QCOMPARE(maxChanged.count(), 1);
    drag("label_min", 100);
    QCOMPARE(pressed.takeFirst().at(0).toBool(), true);
    QCOMPARE(minChanged.count(), 1);
    // A move without a pressed part does nothing.
    QMouseEvent move(QEvent::MouseMove, QPointF(300, 20), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_slider.get(), &move);
    QCOMPARE(moved.count() + minChanged.count() + maxChanged.count(), 3);
}

void TestDoubleHandleSlider::drag_without_a_new_value_emits_nothing()
{
    // With a maximum of 100, 800 pixels hold 100 values: a pixel's step
    // rarely changes the floor.
    QSignalSpy minChanged(m_slider.get(), SIGNAL(SignalMinChanged(qlonglong)));
    m_slider->SetSliderPos(100);
    drag("label_min", 4 + 3);  // d = 3: 3 / 800 * 100 = 0.375, floor 0
    QCOMPARE(part("label_min")->x(), 3);
    QCOMPARE(minChanged.count(), 0);
    drag("label_min", 4 + 8);  // d = 8: exactly 1
    QCOMPARE(minChanged.count(), 1);
    QCOMPARE(minChanged.first().at(0).toLongLong(), qlonglong(1));
}

void TestDoubleHandleSlider::resize_keeps_the_fractions()
{
    m_slider->SetMaxValue(60000000);
    m_slider->SetSliderPos(60000000);
    drag("label_max", 612);
    drag("label_min", 204);
    m_slider->resize(416, 40);
    QTRY_COMPARE(part("label_min")->x(), 100);
    QCOMPARE(part("label_max")->x(), 308);
    qint64 a = 0, b = 0;
    m_slider->GetSliderMinMax(a, b);
    QCOMPARE(a, qint64(15000000));
    QCOMPARE(b, qint64(45000000));
}

void TestDoubleHandleSlider::whole_seconds_data()
{
    QTest::addColumn<qint64>("maximum");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("x");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<int>("labelX");
    QTest::addColumn<int>("startX");
    // 12.5 s over 800 pixels: 64 pixels a second.
    const qint64 clip = 12500000;
    QTest::newRow("start up to its second") << clip << QString("label_min") << 232 << qint64(4000000) << 256 << -1;
    QTest::newRow("start on a second stays") << clip << QString("label_min") << 260 << qint64(4000000) << 256 << -1;
    QTest::newRow("end down to its second") << clip << QString("label_max") << 671 << qint64(10000000) << 648 << -1;
    QTest::newRow("end below a second goes up to it") << clip << QString("label_max") << 38 << qint64(1000000) << 72
                                                      << -1;
    QTest::newRow("end at the border: the last whole second") << clip << QString("label_max") << 5000
                                                              << qint64(12000000) << 776 << -1;
    // A value on its second comes back as that second, not a microsecond
    // short of it by the division's rounding (an end of 224 s).
    QTest::newRow("end on a second of a long recording") << qint64(1154807478) << QString("label_max") << 168
                                                         << qint64(225000000) << 163 << -1;
    // 20.52 s: a start dragged to 3.85 s stands at 4 s, pixel 155; the end
    // pushed against it would round down to 3 s, left of the start, and
    // stays at 4 s.
    QTest::newRow("end pushed against the start") << qint64(20520000) << QString("label_max") << 0 << qint64(4000000)
                                                  << 163 << 154;
}

// The editor's export cuts at whole seconds; its handles stop there.
void TestDoubleHandleSlider::whole_seconds()
{
    QFETCH(qint64, maximum);
    QFETCH(QString, name);
    QFETCH(int, x);
    QFETCH(qint64, value);
    QFETCH(int, labelX);
    QFETCH(int, startX);
    m_slider->SetMaxValue(maximum);
    m_slider->SetSliderPos(maximum);  // the marker out of the way
    m_slider->SetWholeSeconds(true);
    qint64 a = -1, b = -1;
    m_slider->GetSliderMinMax(a, b);
    QCOMPARE(a, qint64(0));
    QCOMPARE(b, maximum / 1000000 * 1000000);
    if (startX >= 0)
        drag("label_min", startX);
    QSignalSpy changed(m_slider.get(), name == "label_min" ? SIGNAL(SignalMinChanged(qlonglong))
                                                            : SIGNAL(SignalMaxChanged(qlonglong)));
    drag(name.toLatin1().constData(), x);
    m_slider->GetSliderMinMax(a, b);
    QCOMPARE(name == "label_min" ? a : b, value);
    QCOMPARE(part(name.toLatin1().constData())->x(), labelX);
    if (changed.count())
        QCOMPARE(changed.last().at(0).toLongLong(), qlonglong(value));
    QVERIFY(a <= b);
}

// The editor puts the marker where a dragged handle goes. The handle snaps
// to where the marker was when it was pressed, so it does not stick to a
// marker that follows it.
void TestDoubleHandleSlider::handle_followed_by_the_marker_moves_freely()
{
    m_slider->SetMaxValue(60000000);
    m_slider->SetSliderPos(60000000);
    DoubleHandleSlider* slider = m_slider.get();
    connect(slider, &DoubleHandleSlider::SignalMinChanged, slider, [slider](qlonglong v) { slider->SetSliderPos(v); });
    QLabel* label = part("label_min");
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label, &press);
    QList<int> places;
    for (int x = 7; x <= 100; x += 3) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 20), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
        places << label->x();
    }
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &release);
    // Every step of 3 pixels moves the handle 3 pixels.
    for (int i = 1; i < places.size(); ++i)
        QCOMPARE(places.at(i) - places.at(i - 1), 3);
    QCOMPARE(label->x(), 96);
}

// A range end set while its handle is pressed (as the editor's tests set
// one) follows the same rule as a dragged one, and the length drawn is the
// cut's.
void TestDoubleHandleSlider::ends_set_while_pressed_rest_on_seconds_too()
{
    m_slider->SetMaxValue(6000000);
    m_slider->SetWholeSeconds(true);
    for (auto [name, value] : {std::make_pair("label_min", qint64(1200000)), std::make_pair("label_max", qint64(4600000))}) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(part(name), &press);
        m_slider->SetSliderMinMax(value);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(part(name), &release);
    }
    qint64 a = 0, b = 0;
    m_slider->GetSliderMinMax(a, b);
    QCOMPARE(a, qint64(2000000));
    QCOMPARE(b, qint64(4000000));
    // Without whole seconds the values stay as set.
    m_slider->SetWholeSeconds(false);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(part("label_min"), &press);
    m_slider->SetSliderMinMax(1200000);
    m_slider->GetSliderMinMax(a, b);
    QCOMPARE(a, qint64(1200000));
}

QTEST_MAIN(TestDoubleHandleSlider)
#include "tst_doublehandleslider.moc"
