#include "cameras/CCameraList.h"

#include "cameras/CNullCameraLister.h"
#include "cameras/CV4l2CameraLister.h"

#include "capture_input/capture_input.h"

#include <QtGlobal>

namespace {

ICameraLister* g_forTests = nullptr;

ICameraLister& Lister()
{
    if (g_forTests)
        return *g_forTests;
    static CV4l2CameraLister v4l2;
    static CNullCameraLister none;
    static const bool hasV4l2 = CV4l2CameraLister::IsAvailable();
    if (hasV4l2)
        return v4l2;
    return none;
}

// The sizes and rates the generated picture is offered at: those a common
// webcam has, so the webcam panel's menus look as they do with one.
const QList<QSize>& TestCameraSizes()
{
    static const QList<QSize> sizes{{640, 480}, {1280, 720}, {1920, 1080}};
    return sizes;
}

const QList<int>& TestCameraRates()
{
    static const QList<int> rates{30, 60};
    return rates;
}

} // namespace

QString CCameraList::TestCameraName()
{
    return QString::fromLatin1(am::capture_input::kTestCameraName);
}

bool CCameraList::IsTestCameraEnabled()
{
    return qgetenv("PX_TEST_CAMERA") == "1";
}

QList<CameraDevice> CCameraList::Devices()
{
    QList<CameraDevice> devices = Lister().Devices();
    if (IsTestCameraEnabled())
        devices << CameraDevice{TestCameraName(), TestCameraName()};
    return devices;
}

QList<QSize> CCameraList::Resolutions(const QString& id)
{
    if (id == TestCameraName())
        return IsTestCameraEnabled() ? TestCameraSizes() : QList<QSize>();
    return Lister().Resolutions(id);
}

QList<int> CCameraList::FrameRates(const QString& id)
{
    if (id == TestCameraName())
        return IsTestCameraEnabled() ? TestCameraRates() : QList<int>();
    return Lister().FrameRates(id);
}

void CCameraList::setForTests(ICameraLister* lister)
{
    g_forTests = lister;
}
