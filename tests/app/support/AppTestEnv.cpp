#include "AppTestEnv.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "PXEvent.h"
#include "PXMessageBox.h"

namespace PxAppTest {

namespace {

QTemporaryDir& root()
{
    static QTemporaryDir dir;
    return dir;
}

void pointUserAt(const QString& home)
{
    QDir().mkpath(home + "/Videos");
    QDir().mkpath(home + "/.config");
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_DATA_HOME", (home + "/.local/share").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + "/.config").toUtf8());
    qputenv("XDG_CACHE_HOME", (home + "/.cache").toUtf8());
}

} // namespace

QString isolateHome()
{
    pointUserAt(root().path() + "/home");
    return root().path();
}

QString freshUser()
{
    static int count = 0;
    const QString home = root().path() + QStringLiteral("/user%1").arg(++count);
    pointUserAt(home);
    return home;
}

void CommandSink::customEvent(QEvent* e)
{
    if (PXEvent* event = PXEvent::Cast(e))
        commands.append(event->m_nCommand);
}

int visibleMessageBoxes()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<PXMessageBox*>(w) && w->isVisible();
    return n;
}

void closeMessageBoxes()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<PXMessageBox*>(w))
            w->close();
}

} // namespace PxAppTest
