// The region overlay, the custom size dialog and the screenshot window.
#include <QApplication>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "GalleryRegistry.h"
#include "canvas/CCanvasWorkPlace.h"
#include "overlay/SelectAreaWidget.h"
#include "region/CCustomBox.h"
#include "screenshot/CScreenshotFile.h"
#include "screenshot/FreeSnapBox.h"

namespace {
void send(QWidget* target, QEvent::Type type, const QPoint& pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}
}

PX_GALLERY_SHOT(QStringLiteral("region_overlay_selected"), [] {
    auto* overlay = new SelectAreaWidget;
    overlay->SetSelectRegion(1280, 720, false, -1, 0);
    return static_cast<QWidget*>(overlay);
});

PX_GALLERY_SHOT(QStringLiteral("region_overlay_magnifier"), [] {
    auto* overlay = new SelectAreaWidget;
    overlay->SetSelectRegion(0, 0, false, -1, 0);
    QTimer::singleShot(200, overlay, [overlay] {
        send(overlay, QEvent::MouseButtonPress, QPoint(600, 300), Qt::LeftButton, Qt::LeftButton);
        send(overlay, QEvent::MouseMove, QPoint(900, 500), Qt::NoButton, Qt::LeftButton);
        send(overlay, QEvent::MouseMove, QPoint(1100, 640), Qt::NoButton, Qt::LeftButton);
    });
    return static_cast<QWidget*>(overlay);
}, 800);

// "Select Region" chosen while a region stands: the desktop alone under the
// dimming, nothing of the region's frame and toolbar.
PX_GALLERY_SHOT(QStringLiteral("region_overlay_choice_again"), [] {
    auto* overlay = new SelectAreaWidget;
    overlay->SetSelectRegion(1280, 720, false, -1, 0);
    overlay->show();
    QTimer::singleShot(300, overlay, [overlay] { overlay->SetSelectRegion(0, 0, false, -1, 0); });
    return static_cast<QWidget*>(overlay);
}, 900);

PX_GALLERY_SHOT(QStringLiteral("screenshot_copied_toast"), [] {
    ScreenshotFile::ShowCopied(0);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("widget_screenshot_toast"))
            return w;
    return static_cast<QWidget*>(nullptr);
}, 900);

PX_GALLERY_SHOT(QStringLiteral("custom_size_box"), [] {
    auto* box = new CCustomBox;
    box->SetCustomSize(QSize(1920, 1080));
    return static_cast<QWidget*>(box);
});

PX_GALLERY_SHOT(QStringLiteral("screenshot_window"), [] {
    auto* box = new FreeSnapBox(0, nullptr);
    QTimer::singleShot(50, box, &FreeSnapBox::SlotShowFullImage);
    QTimer::singleShot(300, box, [box] {
        send(box, QEvent::MouseButtonPress, QPoint(560, 260), Qt::LeftButton, Qt::LeftButton);
        send(box, QEvent::MouseMove, QPoint(900, 500), Qt::NoButton, Qt::LeftButton);
        send(box, QEvent::MouseMove, QPoint(1360, 760), Qt::NoButton, Qt::LeftButton);
        send(box, QEvent::MouseButtonRelease, QPoint(1360, 760), Qt::LeftButton, Qt::NoButton);
        box->Form().button_rect->click();
        if (CCanvasWorkPlace* canvas = box->Canvas()) {
            QWidget* viewport = canvas->findChild<QGraphicsView*>()->viewport();
            send(viewport, QEvent::MouseButtonPress, QPoint(60, 60), Qt::LeftButton, Qt::LeftButton);
            for (int i = 1; i <= 8; ++i)
                send(viewport, QEvent::MouseMove, QPoint(60 + 30 * i, 60 + 20 * i), Qt::NoButton, Qt::LeftButton);
            send(viewport, QEvent::MouseButtonRelease, QPoint(300, 220), Qt::LeftButton, Qt::NoButton);
        }
    });
    return static_cast<QWidget*>(box);
}, 1200);
