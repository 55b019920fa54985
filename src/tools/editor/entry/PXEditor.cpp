#include "entry/PXEditor.h"

#include "window/MainWindow.h"

#include <QCoreApplication>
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
    // The view draws with OpenGL, so its window needs a surface that can
    // hold GL content. A program that makes its other windows pure raster
    // (and so loads no GL driver before this) gets such windows from now on.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, false);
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
