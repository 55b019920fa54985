#pragma once

#include "filemanager/IFileManager.h"

#include <memory>
#include <utility>

namespace PXBase {

// The process's front for the file manager: the desktop's, on the session
// bus. GUI thread.
//
// Test seam: tests never open a real file manager window. They install one
// of their own, which then receives every call:
//     CFileManager::setForTests(std::make_shared<MyRecordingFileManager>());
//     ...
//     CFileManager::setForTests(nullptr); // back to the desktop's
class CFileManager
{
public:
    // False when nothing could show the file or its folder.
    static bool ShowItem(const QString& path);
    static void setForTests(std::shared_ptr<IFileManager> manager);
};

} // namespace PXBase
