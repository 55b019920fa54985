#pragma once

#include <QIcon>
#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>

// The steps every file tool's entry takes: a top-level window with the icon,
// the options and the closed callback, centred on the screen, shown, then
// the file opened in it.
template <typename Window>
Window* OpenToolWindow(const QIcon& icon, const QString& filePath, const QMap<QString, QVariant>& options,
                       std::function<void(int)> onClosed, int screenIndex)
{
    auto* window = new Window(nullptr);
    window->setWindowIcon(icon);
    window->SetVariantMap(options);
    window->RegisterCallBack(std::move(onClosed));
    window->MoveToCenter(screenIndex);
    window->show();
    if (!filePath.isEmpty())
        window->OpenTargetFile(filePath);
    return window;
}
