#pragma once

#include <QString>

namespace PXBase {

// The desktop's file manager, as far as the recorder uses it.
class IFileManager
{
public:
    virtual ~IFileManager() = default;
    // Shows the folder of the file with the file selected where the file
    // manager can, else just the folder. False when nothing could show it.
    virtual bool ShowItem(const QString& path) = 0;
};

} // namespace PXBase
