#pragma once

#include <QApplication>

#include "game/GameItem.h"
#include "game/GameSelectBox.h"

namespace PxAppTest {

// The open game picker's tile of that window, once the picker lists it;
// null while no picker is open or the window is not listed yet.
inline GameItem* GamePickerTile(WId window)
{
    auto* box = qobject_cast<GameSelectBox*>(QApplication::activeModalWidget());
    if (!box)
        return nullptr;
    for (GameItem* item : box->Items())
        if (item->ItemWId() == window && item->isVisible())
            return item;
    return nullptr;
}

} // namespace PxAppTest
