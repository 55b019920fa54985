// The screenshot toast: it stays while hovered, slides out after the
// pointer leaves or at once on a click, and deletes itself.
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include "widgets/ImageWidget.h"

class tst_ImageWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void staysWhileHoveredAndGoesAfterLeaving();
    void clickSlidesItOutAtOnce();
    void goesByItselfAfterShowing();
    void paintsWithAndWithoutPicture();

private:
    ImageWidget* newToast();
};

ImageWidget* tst_ImageWidget::newToast()
{
    auto* toast = new ImageWidget();
    QPixmap shot(320, 180);
    shot.fill(Qt::darkCyan);
    toast->setImage(shot);
    toast->setGeometry(1500, 850, 320, 212);
    toast->show();
    return toast;
}

void tst_ImageWidget::staysWhileHoveredAndGoesAfterLeaving()
{
    QPointer<ImageWidget> toast = newToast();
    toast->StartShowAnimation();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(toast, &enter);
    // Well past the 3.5 s it shows unhovered.
    QTest::qWait(ImageWidget::kShowMs + 1500);
    QVERIFY(toast);
    QCOMPARE(toast->geometry().topLeft(), QPoint(1500, 850));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(toast, &leave);
    QTest::qWait(ImageWidget::kAfterLeaveMs / 2);
    QVERIFY(toast);
    QTRY_VERIFY_WITH_TIMEOUT(!toast, 15000);
}

void tst_ImageWidget::clickSlidesItOutAtOnce()
{
    QPointer<ImageWidget> toast = newToast();
    toast->StartShowAnimation();
    QSignalSpy clicked(toast.data(), &ImageWidget::SignalMouseClicked);
    QTest::mouseClick(toast, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QCOMPARE(clicked.count(), 1);
    // Shifted right by its own width, same size, then gone.
    QTRY_VERIFY_WITH_TIMEOUT(!toast || toast->geometry().left() > 1500, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!toast, 2000 + ImageWidget::kSlideMs * 4);
    QCOMPARE(clicked.count(), 1);
}

void tst_ImageWidget::goesByItselfAfterShowing()
{
    QPointer<ImageWidget> toast = newToast();
    toast->StartShowAnimation();
    QTest::qWait(ImageWidget::kShowMs / 2);
    QVERIFY(toast);
    QCOMPARE(toast->geometry(), QRect(1500, 850, 320, 212));
    QTRY_VERIFY_WITH_TIMEOUT(!toast, 15000);
}

void tst_ImageWidget::paintsWithAndWithoutPicture()
{
    ImageWidget toast;
    toast.resize(320, 212);
    // The fade's effect is not what is looked at here.
    toast.setGraphicsEffect(nullptr);
    // The dark rounded card, the picture inside its margins.
    QImage blank = toast.grab().toImage();
    QCOMPARE(blank.pixelColor(160, 100), QColor(39, 40, 51));
    QPixmap shot(32, 18);
    shot.fill(Qt::red);
    toast.setImage(shot);
    QImage withPicture = toast.grab().toImage();
    QCOMPARE(withPicture.pixelColor(160, 100), QColor(Qt::red));
    QCOMPARE(withPicture.pixelColor(4, 100), QColor(39, 40, 51));
}

QTEST_MAIN(tst_ImageWidget)

#include "tst_imagewidget.moc"
