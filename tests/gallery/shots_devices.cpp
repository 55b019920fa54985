// The screen page's device menus open, over the page with live meters.
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

#include "GalleryRegistry.h"
#include "authorize/CameraConsent.h"
#include "device/CDeviceMenu.h"
#include "record/ScreenRecordPanel.h"
#include "settings/CSettingManager.h"
#include "shell/RecordManager.h"

namespace {

enum class Row { Webcam, Micro, Speaker };

// The page on the main view's ground with room below for the menu; the
// meters move as the engine would move them, and the row's menu opens.
QWidget* PageWithMenu(Row row)
{
    CSettingManager* settings = CSettingManager::getInstance();
    settings->SwitchMicroOn(true);
    settings->SwitchSpeakerOn(true);
    // A user who turned the webcam on before.
    CameraConsent::AllowByHand();
    settings->SwitchWebcamOn(true);
    settings->SwitchMicroGain(true);
    settings->SwitchMicroDenoise(row == Row::Micro);
    settings->SwitchSpeakerGain(false);
    auto* ground = new QWidget;
    ground->setObjectName(QStringLiteral("gallery_ground"));
    ground->setStyleSheet(QStringLiteral("QWidget#gallery_ground { background-color: #24262D; }"));
    ground->setAttribute(Qt::WA_StyledBackground);
    ground->setFixedSize(900, 330);
    auto* layout = new QVBoxLayout(ground);
    layout->setContentsMargins(24, 0, 0, 0);
    auto* panel = new ScreenRecordPanel(ScreenRecordPanel::ModeScreen, ground);
    panel->setFixedHeight(200);
    layout->addWidget(panel);
    layout->addStretch();
    panel->InitRecordManager(RecordManager::getInstance());
    panel->UpdateDevice();

    auto* timer = new QTimer(panel);
    auto tick = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, panel, [panel, tick] {
        const int n = ++*tick;
        panel->SlotSpeakerDataChanged(nullptr, 0, 2, 0.7f + 0.1f * std::sin(n * 0.5f));
        panel->SlotMicroDataChanged(nullptr, 0, 2, 0.45f + 0.1f * std::cos(n * 0.4f));
    });
    timer->start(40);

    QTimer::singleShot(300, panel, [panel, row] {
        CDeviceMenu* menu = row == Row::Webcam ? panel->WebcamMenu()
            : row == Row::Micro                ? panel->MicroMenu()
                                               : panel->SpeakerMenu();
        QPushButton* button = menu->Button();
        menu->Menu()->popup(button->mapToGlobal(QPoint(0, button->height())));
    });
    return ground;
}

} // namespace

PX_GALLERY_SHOT(QStringLiteral("devices_micro_menu"), [] { return PageWithMenu(Row::Micro); }, 1200);
PX_GALLERY_SHOT(QStringLiteral("devices_speaker_menu"), [] { return PageWithMenu(Row::Speaker); }, 1200);
PX_GALLERY_SHOT(QStringLiteral("devices_webcam_menu"), [] { return PageWithMenu(Row::Webcam); }, 1200);
