// Windows of the application framework.
#include <QMessageBox>

#include "GalleryRegistry.h"
#include "PXMessageBox.h"
#include "UILanguageSet.h"

PX_GALLERY_SHOT(QStringLiteral("message_box"), [] {
    return static_cast<QWidget*>(new PXMessageBox(nullptr, QObject::tr("Tips"),
                                                  QObject::tr("Are you sure you want to exit?"),
                                                  QMessageBox::Ok | QMessageBox::Cancel));
});
PX_GALLERY_SHOT(QStringLiteral("language_set"), [] { return static_cast<QWidget*>(new UILanguageSet(nullptr)); });
