// The webcam window, its settings dialog on each page, and the guide.
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include "GalleryRegistry.h"
#include "shell/RecordManager.h"
#include "webcam/panel/WebcamPanel.h"
#include "webcam/setting/WebcamSetting.h"

namespace {
WebcamSetting* liveDialog(bool record)
{
    auto* dialog = new WebcamSetting(record, nullptr);
    dialog->InitRecordManager(record, RecordManager::getInstance());
    return dialog;
}

// A page the test camera does not reach by itself.
WebcamSetting* pageDialog(int page)
{
    auto* dialog = new WebcamSetting(false, nullptr);
    // The page is set by hand and InitRecordManager is not called, so what shows does not depend
    // on a camera being found.
    dialog->Form().stack_webcam->setCurrentIndex(page);
    return dialog;
}
} // namespace

PX_GALLERY_SHOT(QStringLiteral("webcam_setting"), [] { return static_cast<QWidget*>(liveDialog(false)); }, 2500);
PX_GALLERY_SHOT(QStringLiteral("webcam_setting_record"), [] { return static_cast<QWidget*>(liveDialog(true)); }, 2500);
PX_GALLERY_SHOT(QStringLiteral("webcam_setting_background"), [] {
    WebcamSetting* dialog = liveDialog(false);
    // The click comes after InitRecordManager has run inside liveDialog, so it acts on a dialog
    // that is already set up.
    dialog->Form().button_bkg->click();
    return static_cast<QWidget*>(dialog);
}, 2500);
PX_GALLERY_SHOT(QStringLiteral("webcam_setting_failed"), [] { return static_cast<QWidget*>(pageDialog(1)); });
PX_GALLERY_SHOT(QStringLiteral("webcam_setting_nocamera"), [] { return static_cast<QWidget*>(pageDialog(2)); });
PX_GALLERY_SHOT(QStringLiteral("webcam_guide"), [] {
    WebcamSetting* dialog = pageDialog(0);
    dialog->Form().button_bkg->click();
    dialog->SetBackgroundEnable(true);
    // The click waits until an event loop has run for 300 ms. The button is also the timer's
    // context object, so nothing is clicked if the dialog is destroyed first.
    QTimer::singleShot(300, dialog->Form().button_use, &QPushButton::click);
    return static_cast<QWidget*>(dialog);
}, 1500);
PX_GALLERY_SHOT(QStringLiteral("webcam_panel"), [] {
    auto* panel = new WebcamPanel(true);
    // A test picture: luma ramp, coloured chroma.
    const int w = 320, h = 180;
    // For 320 x 180 the luma plane has 57600 bytes and each chroma plane a quarter of that, 14400,
    // so the frame has 86400.
    QByteArray frame(int(WebcamPanel::I420Size(w, h)), 0);
    // The ramp stays in video range: column 0 gives 16 and column 319 gives 16 + 218 = 234.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            frame[y * w + x] = char(16 + (219 * x) / w);
    // The first chroma plane ends at 5/4 of the luma size, byte 72000; bytes before it get 90,
    // those after it 200.
    for (int i = w * h; i < frame.size(); ++i)
        frame[i] = char(i < w * h * 5 / 4 ? 90 : 200);
    panel->SetPanelMinimumSize(QSize(w, h));
    panel->resize(480, 270);
    panel->StartDrawYUVData();
    panel->DrawYUVData(reinterpret_cast<const uint8_t*>(frame.constData()), nullptr, frame.size(), w, h, 0);
    panel->SetFrameVisible(true);
    return static_cast<QWidget*>(panel);
});
