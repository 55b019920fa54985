#pragma once

#include <QString>

// What the user is told where the desktop opened nothing for a file (its
// own program) or for its folder (the file manager). Translated.
QString NothingOpenedText(const QString& path, bool folder);
