// The sound test dialog.
#include "GalleryRegistry.h"
#include "shell/RecordManager.h"
#include "soundtest/SoundTest.h"

PX_GALLERY_SHOT(QStringLiteral("sound_test"), [] {
    auto* dialog = new SoundTest(nullptr);
    dialog->InitRecordManager(RecordManager::getInstance());
    // Without the cast the lambda would return SoundTest*, as its return type is deduced from
    // here.
    return static_cast<QWidget*>(dialog);
});
