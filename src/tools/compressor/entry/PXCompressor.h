#pragma once

#include <QIcon>
#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>

class CompWindow;

namespace PXCompressor {

// Opens the compressor's window, centred on that screen (the first for an
// index out of range), with the file when one is given. The window owns
// itself: closing deletes it, and its destructor calls onClosed (when set)
// once with the tool id 60302. GUI thread only.
CompWindow* OpenCompressor(const QIcon& icon, const QString& filePath, const QMap<QString, QVariant>& options,
                           std::function<void(int)> onClosed, int screenIndex);

} // namespace PXCompressor
