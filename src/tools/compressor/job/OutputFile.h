#pragma once

#include <QString>

// Whether a file can be created in the folder: a temporary file is made and
// removed again.
bool isFolderWritable(const QString& folder);

// The path itself when nothing exists there, else the first free
// "<folder>/<base>(<n>).<suffix>" for n = 1, 2, ...
QString getUniqueFileName(const QString& path);
