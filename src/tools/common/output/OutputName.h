#pragma once

#include <QString>

// Most file systems hold names of at most this many bytes.
constexpr int kMaxFileNameBytes = 255;
// Room kept for the "(n)" a unique name may get.
constexpr int kUniqueNameReserve = 8;

// The stem shortened at a character's end until the stem followed by rest
// (a tag and the suffix, say) takes no more than the name limit less the
// unique-name room in UTF-8; a stem that fits comes back as it is.
QString FitNameStem(const QString& stem, const QString& rest);
