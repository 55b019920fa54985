#pragma once

#include "cameras/ICameraLister.h"

// The process's camera list: the system's cameras, the first of them the
// one the system would pick, and, only when the test session asks for it through the
// environment variable PX_TEST_CAMERA=1, the capture input's generated test
// camera after them, so that a user's list holds only real cameras while
// headless tests still have one to pick. GUI thread only.
class CCameraList
{
public:
    static QList<CameraDevice> Devices();
    static QList<QSize> Resolutions(const QString& id);
    static QList<int> FrameRates(const QString& id);

    // The reserved name and id the capture input opens as the test camera.
    static QString TestCameraName();
    static bool IsTestCameraEnabled();

    // Test seam: lists the given back end's cameras in place of the
    // system's (not taking ownership); null restores the system's.
    static void setForTests(ICameraLister* lister);
};
