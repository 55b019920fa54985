#include "cameras/CNullCameraLister.h"

QList<CameraDevice> CNullCameraLister::Devices()
{
    return QList<CameraDevice>();
}

QList<QSize> CNullCameraLister::Resolutions(const QString&)
{
    return QList<QSize>();
}

QList<int> CNullCameraLister::FrameRates(const QString&)
{
    return QList<int>();
}
