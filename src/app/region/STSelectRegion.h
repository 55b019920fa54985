#pragma once

#include <QMetaType>
#include <QSize>

// The data of a region-menu entry, carried in a QAction's data.
struct STSelectRegion
{
    // Logical pixels; 0 x 0 lets the user draw the region.
    QSize size;
    // The size only gives an aspect ratio that the frame keeps.
    bool bAspect = false;
    // The screen the entry selects whole; -1 when it names none.
    int nScreen = -1;

    bool operator==(const STSelectRegion& other) const
    {
        return size == other.size && bAspect == other.bAspect && nScreen == other.nScreen;
    }
};

Q_DECLARE_METATYPE(STSelectRegion)
