#pragma once

#include "cameras/ICameraLister.h"

// Cameras through Video4Linux2: every /dev/videoN that captures video,
// named by its card name (the name Qt's camera list shows), with the sizes
// and rates of all its pixel formats. Each question opens the device anew,
// so a camera plugged in or out is seen at once.
class CV4l2CameraLister : public ICameraLister
{
public:
    // Whether this system has the video device class at all.
    static bool IsAvailable();

    QList<CameraDevice> Devices() override;
    QList<QSize> Resolutions(const QString& id) override;
    QList<int> FrameRates(const QString& id) override;
};
