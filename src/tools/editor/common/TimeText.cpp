#include "common/TimeText.h"

#include <cmath>

qint64 wholeSeconds(qint64 uSec, bool bFloor)
{
    const double seconds = double(uSec) / 1000000.0;
    return qint64((bFloor && uSec >= 1000000) ? std::floor(seconds) : std::ceil(seconds));
}

QString formatTimeDuration(qint64 uSec, bool bFloor)
{
    const qint64 whole = wholeSeconds(uSec, bFloor);
    return QString("%1:%2:%3")
        .arg(whole / 3600, 2, 10, QChar('0'))
        .arg(whole % 3600 / 60, 2, 10, QChar('0'))
        .arg(whole % 60, 2, 10, QChar('0'));
}
