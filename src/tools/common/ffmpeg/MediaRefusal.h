#pragma once

#include <QString>

struct MediaProbeInfo;

// Why a tool does not take the file, probed when it is opened (nothing is
// decoded): empty when the file is media the tool can work on. The text is
// the user's (translated).
// With info, what the probe read is given back.
QString MediaRefusalText(const QString& path, MediaProbeInfo* info = nullptr);
