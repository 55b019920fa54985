#include "screenshot/CScreenshotFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include "CErrorWidget.h"
#include "LoggerObject.h"
#include "PXApplication.h"
#include "settings/CSettingManager.h"

namespace {
// Wide enough for the message in every language on one or two lines.
constexpr int kToastWidth = 380;
// Above the bottom of the screen, clear of docks and panels.
constexpr int kToastBottomMargin = 120;

QPointer<CErrorWidget> s_toast;
}

namespace ScreenshotFile {

QString Folder()
{
    return CSettingManager::getInstance()->GetOutputPath() + QStringLiteral("/screenshot/");
}

QString UniqueName(const QString& folder, const QDateTime& when)
{
    const QString base = QDir(folder).filePath(when.toString(QStringLiteral("yyyyMMdd_HHmmss")) + QStringLiteral("_screenshot"));
    QString path = base + QStringLiteral(".png");
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = QStringLiteral("%1_%2.png").arg(base).arg(n);
    return path;
}

bool Save(const QPixmap& picture, const QString& path)
{
    if (!picture.isNull() && picture.save(path))
        return true;
    const QByteArray line = QStringLiteral("Screenshot Save Failed:%1").arg(path).toUtf8();
    PXBase::LoggerObject::error(line.constData());
    ShowFailure();
    return false;
}

bool IsInFolder(const QString& path)
{
    return QFileInfo(path).absoluteDir() == QDir(QFileInfo(Folder()).absolutePath());
}

namespace {
// The screen of that index; else the one the user works on, where the main
// view is (hidden meanwhile, it keeps its place); else the primary one.
const QScreen* ToastScreen(int index)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (index >= 0 && index < screens.size())
        return screens[index];
    const QWidget* view = PXApplication::s_instance ? PXApplication::s_instance->m_pMainWindow.data() : nullptr;
    if (view)
        if (const QScreen* screen = QGuiApplication::screenAt(view->geometry().center()))
            return screen;
    return QGuiApplication::primaryScreen();
}

// One toast for every screenshot message: a new message replaces the one
// shown. Only failures carry the error icon.
void ShowToast(const QString& text, bool failure, int screenIndex)
{
    if (!s_toast) {
        s_toast = new CErrorWidget(nullptr);
        s_toast->setObjectName(QStringLiteral("widget_screenshot_toast"));
        s_toast->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        s_toast->setAttribute(Qt::WA_ShowWithoutActivating);
        s_toast->SetWidgetMaxWidth(kToastWidth);
    }
    s_toast->SetIconVisible(failure);
    s_toast->SetErrText(text);
    s_toast->adjustSize();
    if (const QScreen* screen = ToastScreen(screenIndex)) {
        const QRect g = screen->geometry();
        s_toast->move(g.center().x() - s_toast->width() / 2, g.bottom() - kToastBottomMargin - s_toast->height());
    }
    s_toast->ShowAnimation(true);
}
}

void ShowFailure(int screen)
{
    ShowToast(QObject::tr("The screenshot could not be saved. Check that the output folder can be written to."), true,
              screen);
}

void ShowCopied(int screen)
{
    ShowToast(QObject::tr("The screenshot has been copied to the clipboard."), false, screen);
}

} // namespace ScreenshotFile
