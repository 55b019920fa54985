// The screen recording page in its three modes and the recording toolbars.
#include <QPushButton>
#include <QVBoxLayout>

#include "GalleryRegistry.h"
#include "record/ScreenRecordPanel.h"
#include "record/toolbar/RecordToolbar.h"
#include "record/toolbar/WebcamToolbar.h"

namespace {

// The page as the main view holds it: on the main view's dark ground.
QWidget* PanelOnGround(ScreenRecordPanel::ScreenMode mode)
{
    auto* ground = new QWidget;
    ground->setStyleSheet(QStringLiteral("QWidget#gallery_ground { background-color: #24262D; }"));
    ground->setObjectName(QStringLiteral("gallery_ground"));
    ground->setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(ground);
    layout->setContentsMargins(24, 0, 0, 0);
    layout->addWidget(new ScreenRecordPanel(mode, ground));
    ground->resize(900, 200);
    return ground;
}

QWidget* Toolbar(int state, bool unfold)
{
    auto* bar = new RecordToolbar(false);
    bar->SetNoteState(state);
    bar->move(600, 400);
    if (unfold) {
        const char* name = state == RecordToolbar::NoteWebcam ? "button_set" : "button_fold";
        bar->findChild<QPushButton*>(QLatin1String(name))->setChecked(true);
    }
    bar->SetDuration(3725);
    return bar;
}

} // namespace

PX_GALLERY_SHOT(QStringLiteral("record_panel_screen"), [] { return PanelOnGround(ScreenRecordPanel::ModeScreen); });
PX_GALLERY_SHOT(QStringLiteral("record_panel_game"), [] { return PanelOnGround(ScreenRecordPanel::ModeGame); });
PX_GALLERY_SHOT(QStringLiteral("record_panel_stream"), [] { return PanelOnGround(ScreenRecordPanel::ModeStream); });
PX_GALLERY_SHOT(QStringLiteral("record_toolbar_folded"), [] { return Toolbar(RecordToolbar::NoteAnnotation, false); });
PX_GALLERY_SHOT(QStringLiteral("record_toolbar_paint"), [] { return Toolbar(RecordToolbar::NoteAnnotation, true); });
PX_GALLERY_SHOT(QStringLiteral("record_toolbar_webcam"), [] { return Toolbar(RecordToolbar::NoteWebcam, true); });
PX_GALLERY_SHOT(QStringLiteral("record_webcam_toolbar"), [] { return static_cast<QWidget*>(new WebcamToolbar(nullptr)); });
