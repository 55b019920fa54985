// The blank-out layer: frames kept in video pixels at any size the picture
// is shown, at most five, closed by their own button.
#include "SelectFrame.h"
#include "view/WaterFrame.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

// Drives a WaterFrame layer and the SelectFrame widgets it hands out, then compares the widgets'
// geometry in layer pixels with the rects from GetFrameRects() in video pixels. Each test builds
// its own layer on the stack, so the slots share no state and can run in any order. Checks that
// depend on events delivered later use the QTRY_ macros, which keep the event loop running until
// the value arrives or a timeout ends the wait.
class TestWaterFrame : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with the test by the _data suffix and runs it first to fill the
    // table; renaming one without the other breaks the link.
    void frame_rect_in_video_pixels_data();
    void frame_rect_in_video_pixels();
    void new_frame_is_centred_and_fits();
    void at_most_five_frames_and_close_frees_a_place();
    void resize_keeps_the_covered_video_area();
    void frame_before_the_video_size_stores_nothing();
    void change_is_reported_before_the_rect_is_updated();
    void frames_up_take_a_new_language();
};

void TestWaterFrame::frame_rect_in_video_pixels_data()
{
    QTest::addColumn<QSize>("video");
    QTest::addColumn<QSize>("layer");
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("expected");
    // The expected rects are given by their corners, and QRect's bottom-right corner is inclusive:
    // (100 + 260) * 2 = 720, so the last column is 719.
    QTest::newRow("scale 2") << QSize(1280, 720) << QSize(640, 360) << QRect(100, 50, 260, 80)
                             << QRect(QPoint(200, 100), QPoint(719, 259));
    // 1920 / 800 is a little above 2.4 in single precision.
    QTest::newRow("scale 2.4") << QSize(1920, 1080) << QSize(800, 450) << QRect(100, 50, 260, 80)
                               << QRect(QPoint(241, 121), QPoint(864, 312));
    // Only the part inside the layer counts: x runs from 0 to 250 and y from 0 to 60, which
    // doubles to 500 x 120 and ends at (499, 119).
    QTest::newRow("above and left of the picture") << QSize(1280, 720) << QSize(640, 360)
                                                   << QRect(-10, -20, 260, 80)
                                                   << QRect(QPoint(0, 0), QPoint(499, 119));
    // Doubled, the far edges would be 1520 and 760; they are cut back to the video's 1280 and 720.
    QTest::newRow("past the right and bottom edges") << QSize(1280, 720) << QSize(640, 360)
                                                     << QRect(500, 300, 260, 80)
                                                     << QRect(QPoint(1000, 600), QPoint(1280, 720));
}

void TestWaterFrame::frame_rect_in_video_pixels()
{
    QFETCH(QSize, video);
    QFETCH(QSize, layer);
    QFETCH(QRect, frame);
    QFETCH(QRect, expected);
    WaterFrame water;
    water.resize(layer);
    water.SetVideoSize(video);
    QVERIFY(water.AddSelectFrame());
    SelectFrame* f = water.Frames().first();
    f->setGeometry(frame);
    // Moving the widget by setGeometry() leaves the stored rect alone, so the new place has to be
    // measured explicitly.
    water.UpdateFrameRect(f);
    const QList<QVariant> rects = water.GetFrameRects();
    QCOMPARE(rects.size(), 1);
    QCOMPARE(rects.first().toRect(), expected);
}

void TestWaterFrame::new_frame_is_centred_and_fits()
{
    WaterFrame water;
    water.resize(640, 360);
    water.SetVideoSize(QSize(1280, 720));
    QVERIFY(water.AddSelectFrame());
    SelectFrame* f = water.Frames().first();
    // Centred: (640 - 260) / 2 = 190 and (360 - 80) / 2 = 140. The video is twice the layer's
    // size, hence 380, 280, 520, 160 below.
    QCOMPARE(f->geometry(), QRect(190, 140, 260, 80));
    QCOMPARE(f->objectName(), QString("frame_rect"));
    QCOMPARE(f->GetFrameType(), int(SelectFrame::Dashed));
    QCOMPARE(f->m_lineColor, QColor("#0EEDAF"));
    QCOMPARE(f->m_strText, QString("Overlay onto the watermark to remove"));
    QCOMPARE(water.GetFrameRects().first().toRect(), QRect(380, 280, 520, 160));

    // A layer smaller than the frame gets the largest frame of its proportion.
    WaterFrame small;
    small.resize(130, 100);
    small.SetVideoSize(QSize(260, 200));
    QVERIFY(small.AddSelectFrame());
    // Half of 260 x 80 fills the width of 130, and (100 - 40) / 2 = 30 centres it vertically.
    QCOMPARE(small.Frames().first()->geometry(), QRect(0, 30, 130, 40));
}

void TestWaterFrame::at_most_five_frames_and_close_frees_a_place()
{
    WaterFrame water;
    water.resize(640, 360);
    water.SetVideoSize(QSize(1280, 720));
    QSignalSpy changed(&water, SIGNAL(SignalSelectFrameChanged()));
    for (int i = 0; i < 5; ++i)
        QVERIFY(water.AddSelectFrame());
    QVERIFY(!water.AddSelectFrame());
    QCOMPARE(water.GetFrameRects().size(), 5);
    // The refused sixth call emits no change signal.
    QCOMPARE(changed.count(), 5);

    // QPointer turns null when the frame is destroyed, so the test can watch for the deletion
    // without touching a dangling pointer.
    QPointer<SelectFrame> closing = water.Frames().at(2);
    auto* close = closing->findChild<QPushButton*>("button_close");
    QVERIFY(close);
    close->click();
    // click() runs its slots before returning, so the signal and the shorter list are checked
    // without waiting.
    QCOMPARE(changed.count(), 6);
    QCOMPARE(water.FrameCount(), 4);
    QVERIFY(!water.Frames().contains(closing.data()));
    // The frame goes once its own click has been delivered.
    QTRY_VERIFY(closing.isNull());
    QVERIFY(water.AddSelectFrame());
    QCOMPARE(water.FrameCount(), 5);
}

void TestWaterFrame::resize_keeps_the_covered_video_area()
{
    WaterFrame water;
    water.resize(640, 360);
    water.SetVideoSize(QSize(1280, 720));
    QVERIFY(water.AddSelectFrame());
    SelectFrame* f = water.Frames().first();
    f->setGeometry(100, 50, 260, 80);
    water.UpdateFrameRect(f);
    const QRect stored = water.GetFrameRects().first().toRect();
    // Qt holds back resize events for a hidden widget, so the layer must be shown for the resizes
    // below to reach it.
    water.show();
    water.resize(320, 180);
    // The stored rect 200, 100, 520, 160 divided by the new scale of 4. As it stays unchanged,
    // going on to 1280 x 720 gives it back at scale 1, with no rounding built up from step to
    // step.
    QTRY_COMPARE(f->geometry(), QRect(50, 25, 130, 40));
    QCOMPARE(water.GetFrameRects().first().toRect(), stored);
    water.resize(1280, 720);
    QTRY_COMPARE(f->geometry(), QRect(200, 100, 520, 160));
}

void TestWaterFrame::frame_before_the_video_size_stores_nothing()
{
    WaterFrame water;
    water.resize(640, 360);
    QVERIFY(water.AddSelectFrame());
    QCOMPARE(water.GetFrameRects().size(), 1);
    // The frame still has its entry in the list, but as an invalid QVariant, so readers must test
    // isValid() before using the rect.
    QVERIFY(!water.GetFrameRects().first().isValid());
    // A resize keeps it where it is, and measures it once the size is known.
    const QRect placed = water.Frames().first()->geometry();
    water.SetVideoSize(QSize(1280, 720));
    water.show();
    water.resize(640, 361);
    QTRY_VERIFY(water.GetFrameRects().first().isValid());
    QCOMPARE(water.Frames().first()->geometry(), placed);
    QCOMPARE(water.GetFrameRects().first().toRect(), QRect(380, 280, 520, 160));
}

void TestWaterFrame::change_is_reported_before_the_rect_is_updated()
{
    WaterFrame water;
    water.resize(640, 360);
    water.SetVideoSize(QSize(1280, 720));
    QVERIFY(water.AddSelectFrame());
    SelectFrame* f = water.Frames().first();
    const QRect before = water.GetFrameRects().first().toRect();
    QList<QRect> seen;
    // The lambda runs inside the emit and records what a listener would read at that moment: still
    // the old 380, 280, 520, 160. Code that needs the new rect can't take it from within this
    // signal.
    connect(&water, &WaterFrame::SignalSelectFrameChanged, this,
            [&]() { seen.append(water.GetFrameRects().first().toRect()); });
    f->setGeometry(0, 0, 260, 80);
    // Emitted by hand to stand for a user's move; it is this signal, not setGeometry(), that makes
    // the layer report and then measure.
    Q_EMIT f->SignalWindowMoved(f->geometry(), true);
    QCOMPARE(seen, QList<QRect>{before});
    QCOMPARE(water.GetFrameRects().first().toRect(), QRect(0, 0, 520, 160));
}

// The editor's language can change while frames are up: their text follows,
// and frames added later come in the new language.
void TestWaterFrame::frames_up_take_a_new_language()
{
    WaterFrame water;
    water.resize(640, 360);
    QVERIFY(water.AddSelectFrame());
    QCOMPARE(water.Frames().first()->m_strText, QString("Overlay onto the watermark to remove"));
    QTranslator german;
    QVERIFY(german.load(":/res/conf/qm/editor/German.qm"));
    QCoreApplication::installTranslator(&german);
    const QString translated = QObject::tr("Overlay onto the watermark to remove");
    // Guards the checks that follow: if the catalogue lacked this text under the QObject context,
    // tr() would return the source string and they would pass without any translation.
    QVERIFY(translated != QString("Overlay onto the watermark to remove"));
    QTRY_COMPARE(water.Frames().first()->m_strText, translated);
    QVERIFY(water.AddSelectFrame());
    QCOMPARE(water.Frames().last()->m_strText, translated);
    // With the translator gone, the frame already up has to return to the source text too.
    QCoreApplication::removeTranslator(&german);
    QTRY_COMPARE(water.Frames().first()->m_strText, QString("Overlay onto the watermark to remove"));
}

// Supplies main() with the application object that widgets need. The moc include has to follow
// because a Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestWaterFrame)
#include "tst_waterframe.moc"
