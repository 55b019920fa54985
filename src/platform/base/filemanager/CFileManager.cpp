/*
 * Sends each request to the test's manager if one is set, else to a desktop one made for that call
 * on the session bus.
 */
#include "filemanager/CFileManager.h"
#include "filemanager/CFreedesktopFileManager.h"

#include <QDBusConnection>
#include <QMutex>
#include <QMutexLocker>

namespace PXBase {

namespace {

QMutex s_mutex;
std::shared_ptr<IFileManager> s_testManager;

} // namespace

bool CFileManager::ShowItem(const QString& path)
{
    std::shared_ptr<IFileManager> manager;
    {
        // The lock covers only the copy: the call may wait long for an answer, and the copy keeps
        // the manager alive if setForTests replaces it meanwhile.
        QMutexLocker lock(&s_mutex);
        manager = s_testManager;
    }
    if (!manager)
        manager = std::make_shared<CFreedesktopFileManager>(QDBusConnection::sessionBus());
    return manager->ShowItem(path);
}

void CFileManager::setForTests(std::shared_ptr<IFileManager> manager)
{
    QMutexLocker lock(&s_mutex);
    s_testManager = std::move(manager);
}

} // namespace PXBase
