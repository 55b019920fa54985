// The product services: About, the update dialog in its states, the rating
// prompt, the feedback dialog, the message center and the banner.
#include "GalleryRegistry.h"
#include "PXApplication.h"
#include "services/about/UIAbout.h"
#include "services/feedback/UIFeedback.h"
#include "services/message/UIBanner.h"
#include "services/message/UIMessageCenter.h"
#include "services/review/ReviewWidget.h"
#include "services/upgrade/UICheckUpdate.h"

namespace {

QWidget* About()
{
    auto* about = new UIAbout(nullptr);
    PXApplication* app = PXApplication::s_instance;
    about->SetProductInfo(app->GetProductInfoMap(), app->GetAppSlogan());
    about->SetCurrentLanguage(app->CurrentLanguage());
    return about;
}

QWidget* Update(UICheckUpdate::UpdateState state)
{
    auto* dialog = new UICheckUpdate(nullptr);
    dialog->SetProductInfo(PXApplication::s_instance->GetProductInfoMap(), QString());
    dialog->SetUpdateState(state);
    return dialog;
}

} // namespace

PX_GALLERY_SHOT(QStringLiteral("about"), [] { return About(); });
PX_GALLERY_SHOT(QStringLiteral("update_checking"), [] { return Update(UICheckUpdate::Checking); });
PX_GALLERY_SHOT(QStringLiteral("update_latest"), [] { return Update(UICheckUpdate::Latest); });
PX_GALLERY_SHOT(QStringLiteral("update_available"), [] { return Update(UICheckUpdate::UpdateAvailable); });
PX_GALLERY_SHOT(QStringLiteral("update_failed"), [] { return Update(UICheckUpdate::CheckFailed); });
PX_GALLERY_SHOT(QStringLiteral("rating"), [] { return static_cast<QWidget*>(new ReviewWidget(nullptr)); });
PX_GALLERY_SHOT(QStringLiteral("feedback"), [] { return static_cast<QWidget*>(new UIFeedback(nullptr)); });
PX_GALLERY_SHOT(QStringLiteral("feedback_filled"), [] {
    auto* dialog = new UIFeedback(nullptr);
    dialog->SetEmail(QStringLiteral("someone@example.org"));
    return static_cast<QWidget*>(dialog);
});
PX_GALLERY_SHOT(QStringLiteral("message_center_loading"), [] {
    auto* center = new UIMessageCenter(nullptr);
    center->StartLoadMessage();
    return static_cast<QWidget*>(center);
});
PX_GALLERY_SHOT(QStringLiteral("banner_loading"), [] {
    auto* banner = new UIBanner(nullptr);
    banner->LoadBanner(QString(), QString());
    return static_cast<QWidget*>(banner);
});
