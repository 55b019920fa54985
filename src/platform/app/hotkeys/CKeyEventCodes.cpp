#include "hotkeys/CKeyEventCodes.h"

#include <QKeyEvent>

#include <QtGui/private/qkeymapper_p.h>

namespace {

CKeyEventCodes::Lookup& testLookup()
{
    static CKeyEventCodes::Lookup lookup;
    return lookup;
}

} // namespace

QList<int> CKeyEventCodes::PossibleKeys(QKeyEvent* event)
{
    if (!event)
        return {};
    if (testLookup())
        return testLookup()(event);
    return QKeyMapper::possibleKeys(event);
}

void CKeyEventCodes::setForTests(Lookup lookup)
{
    testLookup() = std::move(lookup);
}
