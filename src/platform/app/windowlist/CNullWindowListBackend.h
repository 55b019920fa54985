#pragma once

#include "windowlist/IWindowListBackend.h"

// Where no windowing system answers: no windows.
class CNullWindowListBackend : public IWindowListBackend
{
public:
    QList<WId> Windows() override { return {}; }
    QRect WindowGeometry(WId) override { return {}; }
    QString WindowTitle(WId) override { return {}; }
};
