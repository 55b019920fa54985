#pragma once

#include <QList>
#include <QSize>
#include <QString>

// One camera as the system names it.
struct CameraDevice
{
    QString id;     // what the capture input opens: /dev/videoN
    QString name;   // the card name the user sees
};

// What the system tells of its cameras. Implementations are asked on the
// GUI thread, and a camera that is gone answers empty lists.
class ICameraLister
{
public:
    virtual ~ICameraLister() = default;
    // In the system's order.
    virtual QList<CameraDevice> Devices() = 0;
    // Sizes the camera captures, smallest first, each once.
    virtual QList<QSize> Resolutions(const QString& id) = 0;
    // The highest rate of each range the camera offers, in its order.
    virtual QList<int> FrameRates(const QString& id) = 0;
};
