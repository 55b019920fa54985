// The recording frame over the screen with its toolbar unfolded, the pencil
// chosen and its palette open; and the frame's toast.
#include <QPushButton>
#include <QTimer>

#include "GalleryRegistry.h"
#include "record/frame/RecordScreenWidget.h"
#include "record/toolbar/RecordToolbar.h"

namespace {

RecordScreenWidget* Frame()
{
    auto* frame = new RecordScreenWidget(true);
    frame->SetRECRegion(QRect(299, 199, 1002, 562), false, 0);
    frame->SetRecordDuration(3725);
    return frame;
}

} // namespace

PX_GALLERY_SHOT(QStringLiteral("record_frame_palette"), [] {
    RecordScreenWidget* frame = Frame();
    // Once the frame is on the screen, so that the canvas lies above it.
    QTimer::singleShot(150, frame, [frame] {
        frame->Toolbar()->findChild<QPushButton*>(QStringLiteral("button_fold"))->click();
        frame->Toolbar()->findChild<QPushButton*>(QStringLiteral("button_pencil"))->click();
    });
    return static_cast<QWidget*>(frame);
}, 900);

PX_GALLERY_SHOT(QStringLiteral("record_frame_toast"), [] {
    RecordScreenWidget* frame = Frame();
    QTimer::singleShot(150, frame, [frame] {
        const QRect anchor = frame->GetRECRegion();
        frame->PopupError(anchor, QObject::tr("Your microphone is disconnected"));
        frame->PopupError(anchor, QObject::tr("Your audio is disconnected"));
    });
    return static_cast<QWidget*>(frame);
}, 900);
