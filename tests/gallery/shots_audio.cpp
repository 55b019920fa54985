// The audio page with moving meters and spectrum, and its device menu open.
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <vector>

#include "GalleryRegistry.h"
#include "audio/AudioRecordPanel.h"
#include "settings/CSettingManager.h"
#include "shell/RecordManager.h"
#include "shell/mainview/MainView.h"

namespace {
// A page on the real devices, fed with two tones of changing loudness as
// the engine would feed it, so the picture shows live meters and bars.
AudioRecordPanel* livePage(QWidget* parent)
{
    CSettingManager::getInstance()->SwitchMicroOn(true);
    CSettingManager::getInstance()->SwitchSpeakerOn(true);
    auto* page = new AudioRecordPanel(parent);
    page->setFixedSize(880, 176);
    page->InitRecordManager(RecordManager::getInstance());
    page->UpdateDevice();
    auto* timer = new QTimer(page);
    auto tick = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, page, [page, tick] {
        const int n = ++*tick;
        std::vector<float> speaker(2 * 512), micro(512);
        for (int i = 0; i < 512; ++i) {
            const float s = 0.6f * std::sin(i * 0.07f) + 0.2f * std::sin(i * 0.9f + n);
            speaker[2 * i] = speaker[2 * i + 1] = s;
            micro[i] = 0.4f * std::sin(i * 0.23f) + 0.15f * std::sin(i * 1.7f);
        }
        page->SlotSpeakerDataChanged(reinterpret_cast<const uint8_t*>(speaker.data()), 512, 2,
                                     0.7f + 0.1f * std::sin(n * 0.5f));
        page->SlotMicroDataChanged(reinterpret_cast<const uint8_t*>(micro.data()), 512, 1,
                                   0.45f + 0.1f * std::cos(n * 0.4f));
    });
    timer->start(40);
    return page;
}
}

PX_GALLERY_SHOT(QStringLiteral("audio_page"), [] { return static_cast<QWidget*>(livePage(nullptr)); }, 800);

PX_GALLERY_SHOT(QStringLiteral("audio_menu"), [] {
    // Room below the page for the menu that opens over it.
    auto* window = new QWidget();
    window->setObjectName(QStringLiteral("widget_main"));
    window->setFixedSize(880, 330);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    AudioRecordPanel* page = livePage(window);
    layout->addWidget(page);
    layout->addStretch();
    QTimer::singleShot(300, page, [page] {
        QPushButton* button = page->Form().button_micro_select;
        page->MicroMenu()->popup(button->mapToGlobal(QPoint(0, button->height())));
    });
    return window;
}, 1200);

PX_GALLERY_SHOT(QStringLiteral("audio_main_view"), [] {
    auto* view = new MainView(nullptr);
    // After the view's own delayed click on the screen mode.
    QTimer::singleShot(400, view, [view] { view->Form().radio_audio->click(); });
    return static_cast<QWidget*>(view);
}, 3500);
