// The recorder's main view, folded and with the recordings page open.
#include <QCheckBox>

#include <QDir>
#include <QTimer>

#include "CRedDotCheckBox.h"
#include "GalleryRegistry.h"
#include "common/RecordingNotices.h"
#include "shell/mainview/MainView.h"

PX_GALLERY_SHOT(QStringLiteral("main_view"), [] { return static_cast<QWidget*>(new MainView(nullptr)); });
PX_GALLERY_SHOT(QStringLiteral("main_view_unfolded"), [] {
    auto* view = new MainView(nullptr);
    view->Form().chk_schedule->click();
    return static_cast<QWidget*>(view);
});

// A recording that could not be converted: the toast names where it is.
PX_GALLERY_SHOT(QStringLiteral("main_view_not_converted"), [] {
    auto* view = new MainView(nullptr);
    QTimer::singleShot(150, view, [view] {
        const QString kept =
            QDir::homePath() + QStringLiteral("/Videos/Vorn Screen Recorder/Recording/video/20261227_034646_video.mp4");
        QMetaObject::invokeMethod(view, "SlotShowErrWidget",
                                  Q_ARG(QString, RecordingNotices::NotConvertedText(QStringLiteral("ts"), kept)));
    });
    return static_cast<QWidget*>(view);
}, 900);
