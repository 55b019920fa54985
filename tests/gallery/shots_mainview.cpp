// The recorder's main view, folded and with the recordings page open.
#include <QCheckBox>

#include "CRedDotCheckBox.h"
#include "GalleryRegistry.h"
#include "shell/mainview/MainView.h"

PX_GALLERY_SHOT(QStringLiteral("main_view"), [] { return static_cast<QWidget*>(new MainView(nullptr)); });
PX_GALLERY_SHOT(QStringLiteral("main_view_unfolded"), [] {
    auto* view = new MainView(nullptr);
    view->Form().chk_schedule->click();
    return static_cast<QWidget*>(view);
});
