// The notice shown while a quit waits for a recording to be finished.
#include "GalleryRegistry.h"
#include "shell/FinishingNotice.h"

PX_GALLERY_SHOT(QStringLiteral("finishing_notice"), [] { return static_cast<QWidget*>(new FinishingNotice(nullptr)); });
