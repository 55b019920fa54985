// Windows of the recorder's shell: the permission dialog, the countdown,
// the first-run guide, the hot-key notice, and the shared widgets on a
// stand-in page.
#include <QVBoxLayout>

#include <cmath>
#include <vector>

#include "GalleryRegistry.h"
#include "PXMessageBox.h"
#include "authorize/UIAuthorize.h"
#include "common/RecordingNotices.h"
#include "guide/GuidWidget.h"
#include "shell/ShortcutsTipBox.h"
#include "shell/mainview/MainView.h"
#include "shell/startup/InterruptedRecordings.h"
#include "widgets/CAudioChart.h"
#include "widgets/CPanelWidget.h"
#include "widgets/CountDownWidget.h"
#include "widgets/ImageWidget.h"
#include "widgets/LoadBox.h"
#include "widgets/RatioWidget.h"

namespace {

// A dark stand-in for the main view's pages.
QWidget* Page(int width, int height)
{
    auto* page = new QWidget(nullptr, Qt::FramelessWindowHint);
    page->setObjectName(QStringLiteral("gallery_page"));
    page->setAttribute(Qt::WA_StyledBackground);
    page->setStyleSheet(QStringLiteral("QWidget#gallery_page { background-color: #1E2024; }"));
    page->setGeometry(100, 100, width, height);
    return page;
}

QWidget* Guide(int steps)
{
    QWidget* view = Page(880, 560);
    auto* guide = new GuidWidget(view);
    guide->m_nSelectWidth = 130;
    guide->setGeometry(0, 0, 880, 560);
    for (int i = 1; i < steps; ++i)
        guide->Bubble()->SlotClickNext();
    return view;
}

} // namespace

PX_GALLERY_SHOT(QStringLiteral("shell_authorize"), [] {
    auto* dialog = new UIAuthorize();
    dialog->SetAuthorizeState(UIAuthorize::kScreen | UIAuthorize::kMicro);
    return static_cast<QWidget*>(dialog);
});
PX_GALLERY_SHOT(QStringLiteral("shell_countdown"), [] {
    auto* countdown = new CountDownWidget();
    countdown->adjustSize();
    return static_cast<QWidget*>(countdown);
}, 1200);
PX_GALLERY_SHOT(QStringLiteral("shell_guide_step1"), [] { return Guide(1); });
PX_GALLERY_SHOT(QStringLiteral("shell_guide_step3"), [] { return Guide(3); });
PX_GALLERY_SHOT(QStringLiteral("shell_shortcuts_tip"), [] {
    auto* box = new ShortcutsTipBox();
    box->SetShortcuts({QObject::tr("Screenshot"), QObject::tr("Pause")});
    return static_cast<QWidget*>(box);
});
// A start key the settings hold that names no key combination.
PX_GALLERY_SHOT(QStringLiteral("shell_shortcuts_unreadable"), [] {
    auto* box = new ShortcutsTipBox();
    box->SetShortcuts({}, {ShortcutsTipBox::UnreadableRow(QObject::tr("Start/Stop"))});
    return static_cast<QWidget*>(box);
});
// The notice at start when the run before ended during a recording.
PX_GALLERY_SHOT(QStringLiteral("shell_interrupted_recording"), [] {
    InterruptedRecordings::Outcome outcome;
    outcome.moved << QStringLiteral("/home/user/Videos/Vorn Screen Recorder/Recording/video/20261227_101500_video.mp4");
    return static_cast<QWidget*>(MainView::NewStartNoticeBox(nullptr, InterruptedRecordings::NoticeText(outcome)));
});
// The notice at start after a recording could not be moved at its stop,
// and for an output folder the settings held that cannot take recordings.
PX_GALLERY_SHOT(QStringLiteral("shell_recording_moved_later"), [] {
    InterruptedRecordings::Outcome outcome;
    outcome.finished << QStringLiteral("/home/user/Videos/Vorn Screen Recorder/Recording/video/20261227_101500_video.mp4");
    return static_cast<QWidget*>(MainView::NewStartNoticeBox(nullptr, InterruptedRecordings::NoticeText(outcome)));
});
PX_GALLERY_SHOT(QStringLiteral("shell_output_folder_refused"), [] {
    return static_cast<QWidget*>(MainView::NewStartNoticeBox(
        nullptr, RecordingNotices::OutputFolderRefusedText(
                     QStringLiteral("relative/../../x"),
                     QStringLiteral("/home/user/Videos/Vorn Screen Recorder/Recording"))));
});
PX_GALLERY_SHOT(QStringLiteral("widgets_load_box"), [] {
    QWidget* page = Page(480, 320);
    auto* box = new LoadBox(page);
    box->show();
    box->StartLoad(page, true);
    box->adjustSize();
    box->move((480 - box->width()) / 2, (320 - box->height()) / 2);
    box->Mask()->resize(page->size());
    box->raise();
    return page;
});
PX_GALLERY_SHOT(QStringLiteral("widgets_ratio_frame"), [] {
    auto* overlay = new RatioWidget();
    overlay->setWindowFlags(Qt::FramelessWindowHint);
    overlay->setAttribute(Qt::WA_TranslucentBackground);
    overlay->SetPanelMinimumSize(QSize(520, 296));
    overlay->setGeometry(300, 200, 400, 225);
    overlay->SetFrameVisible(true);
    return static_cast<QWidget*>(overlay);
});
PX_GALLERY_SHOT(QStringLiteral("widgets_panel_chart"), [] {
    QWidget* page = Page(400, 190);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(20, 20, 20, 20);
    auto* panel = new CPanelWidget(page);
    panel->setFixedHeight(40);
    layout->addWidget(panel);
    std::vector<float> tone(512);
    for (int i = 0; i < 512; ++i)
        tone[size_t(i)] = float(0.6 * std::sin(2 * M_PI * 40 * i / 512) + 0.05 * std::sin(2 * M_PI * 150 * i / 512));
    auto* live = new CAudioChart(page);
    live->setFixedSize(328, 44);
    live->UpdateChartData(reinterpret_cast<const uchar*>(tone.data()), 512, 1);
    layout->addWidget(live);
    auto* off = new CAudioChart(page);
    off->setFixedSize(328, 44);
    off->setEnabled(false);
    layout->addWidget(off);
    return page;
});
PX_GALLERY_SHOT(QStringLiteral("widgets_screenshot_toast"), [] {
    auto* toast = new ImageWidget();
    QPixmap shot(320, 180);
    shot.fill(QColor(QStringLiteral("#3A6EA5")));
    toast->setImage(shot);
    toast->setGeometry(1500, 850, 336, 228);
    toast->StartShowAnimation();
    return static_cast<QWidget*>(toast);
}, 900);
