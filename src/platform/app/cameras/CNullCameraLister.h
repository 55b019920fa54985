#pragma once

#include "cameras/ICameraLister.h"

// For systems without a video device class: no camera at all.
class CNullCameraLister : public ICameraLister
{
public:
    QList<CameraDevice> Devices() override;
    QList<QSize> Resolutions(const QString& id) override;
    QList<int> FrameRates(const QString& id) override;
};
