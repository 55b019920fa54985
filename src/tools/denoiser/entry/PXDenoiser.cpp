#include "entry/PXDenoiser.h"

#include "window/DenoiseWindow.h"
#include "window/OpenToolWindow.h"

namespace PXDenoiser {

DenoiseWindow* OpenDenoiser(const QIcon& icon, const QString& filePath, const QMap<QString, QVariant>& options,
                            std::function<void(int)> onClosed, int screenIndex)
{
    return OpenToolWindow<DenoiseWindow>(icon, filePath, options, std::move(onClosed), screenIndex);
}

} // namespace PXDenoiser
