#include "entry/PXCompressor.h"

#include "window/CompWindow.h"
#include "window/OpenToolWindow.h"

namespace PXCompressor {

CompWindow* OpenCompressor(const QIcon& icon, const QString& filePath, const QMap<QString, QVariant>& options,
                           std::function<void(int)> onClosed, int screenIndex)
{
    return OpenToolWindow<CompWindow>(icon, filePath, options, std::move(onClosed), screenIndex);
}

} // namespace PXCompressor
