/*
 * Asks the file manager service over D-Bus to select the file and waits for its answer. Without a
 * bus, or on an error or timeout, it opens the containing folder through the opener, whose result
 * is then returned.
 */
#include "filemanager/CFreedesktopFileManager.h"

#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>
#include <QStringList>

namespace PXBase {

CFreedesktopFileManager::CFreedesktopFileManager(const QDBusConnection& bus, FolderOpener opener)
    : m_bus(bus)
    , m_opener(std::move(opener))
{
    if (!m_opener)
        m_opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

bool CFreedesktopFileManager::ShowItem(const QString& path)
{
    const QFileInfo info(path);
    // The service runs in another process with its own working directory, so a relative path would
    // mean nothing there.
    const QString absolute = info.absoluteFilePath();
    if (m_bus.isConnected()) {
        QDBusMessage message = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
        message << QStringList{QUrl::fromLocalFile(absolute).toString(QUrl::FullyEncoded)} << QString();
        const QDBusMessage reply = m_bus.call(message, QDBus::Block, kCallTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage)
            return true;
    }
    return m_opener(QUrl::fromLocalFile(info.absolutePath()));
}

} // namespace PXBase
