#pragma once

#include "filemanager/IFileManager.h"

#include <QDBusConnection>
#include <QUrl>

#include <functional>

namespace PXBase {

// The file manager through the desktop's org.freedesktop.FileManager1
// service on the given (session) bus: ShowItems selects the file in its
// folder. Where no such service answers, the folder itself is opened with
// the desktop's default handler.
class CFreedesktopFileManager : public IFileManager
{
public:
    using FolderOpener = std::function<bool(const QUrl&)>;

    // The opener defaults to QDesktopServices::openUrl.
    explicit CFreedesktopFileManager(const QDBusConnection& bus, FolderOpener opener = FolderOpener());
    bool ShowItem(const QString& path) override;

    // How long the file manager may take to answer. It answers once its
    // window is asked for, so seconds are plenty; the caller waits meanwhile.
    static constexpr int kCallTimeoutMs = 30000;

private:
    QDBusConnection m_bus;
    FolderOpener m_opener;
};

} // namespace PXBase
