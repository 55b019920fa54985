#include "entry/PXEditor.h"

#include "window/MainWindow.h"

#include <QTimer>

namespace {

// The window settles its size once shown; centring again a moment later
// puts the final size in the middle.
constexpr int kRecentreMs = 10;

} // namespace

namespace PXEditor {

MainWindow* OpenEditor(const QIcon& icon, const QString& filePath, const QMap<QString, QVariant>& options,
                       std::function<void(int)> onClosed, int screenIndex)
{
    auto* window = new MainWindow(nullptr);
    window->setWindowIcon(icon);
    window->SetVariantMap(options);
    window->RegisterCallBack(std::move(onClosed));
    window->MoveToCenter(screenIndex);
    window->show();
    if (!filePath.isEmpty())
        window->OpenTargetFile(filePath);
    QTimer::singleShot(kRecentreMs, window, [window, screenIndex]() { window->MoveToCenter(screenIndex); });
    return window;
}

} // namespace PXEditor
