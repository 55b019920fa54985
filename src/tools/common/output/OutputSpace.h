#pragma once

#include <QString>

// Room the output's header and index take beyond its share of the input.
constexpr qint64 kOutputSpareBytes = 4 * 1024 * 1024;

// Free bytes on the volume of the folder, 0 when it cannot be told.
qint64 FreeBytesIn(const QString& folder);

// The refusal for too little room, with both figures on a second line.
QString NotEnoughSpaceText(qint64 needed, qint64 available);
