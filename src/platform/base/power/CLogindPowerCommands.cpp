#include "power/CLogindPowerCommands.h"

#include "LoggerObject.h"

#include <QDBusMessage>

namespace PXBase {

CLogindPowerCommands::CLogindPowerCommands(const QDBusConnection& bus)
    : m_bus(bus)
{
}

void CLogindPowerCommands::Suspend()
{
    call("Suspend");
}

void CLogindPowerCommands::PowerOff()
{
    call("PowerOff");
}

void CLogindPowerCommands::call(const char* method)
{
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QString::fromLatin1(method));
    message << false; // not interactive: never ask for a password
    const QDBusMessage reply = m_bus.call(message, QDBus::Block, kCallTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        const QString text = QStringLiteral("login manager refused %1: %2 ##:CLogindPowerCommands::call##")
                                 .arg(QString::fromLatin1(method), reply.errorName());
        LoggerObject::warn(text.toUtf8().constData());
    }
}

} // namespace PXBase
