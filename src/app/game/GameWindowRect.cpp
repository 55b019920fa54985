#include "game/GameWindowRect.h"

#include <QEventLoop>
#include <QTimer>

#include "CPublicFunction.h"
#include "settings/CSettingManager.h"
#include "windowlist/CWindowList.h"

namespace {
bool s_bWaiting = false;
}

bool GameWindowRect::IsUsable(const QRect& rect)
{
    return rect.width() > 0 && rect.height() > 0 && rect.left() >= 0 && rect.top() >= 0;
}

QRect GameWindowRect::ToDesktop(const QRect& window, const QRect& desktop)
{
    // The window list answers in logical pixels already: no division here.
    const QRect local(window.topLeft() - desktop.topLeft(), window.size());
    return local.intersected(QRect(QPoint(0, 0), desktop.size()));
}

QRect GameWindowRect::CaptureRect(const QRect& onDesktop, double scale)
{
    QRect inner = onDesktop;
    inner.setLeft(inner.left() + 1);
    inner.setTop(inner.top() + 1);
    return PXBase::CPublicFunction::ScaledRect(inner, scale);
}

QMap<QString, QVariant> GameWindowRect::RecordOption(const QRect& capture)
{
    QMap<QString, QVariant> option;
    CSettingManager::getInstance()->GetVideoRecordOption(option);
    option.insert(QStringLiteral("output_name"), CSettingManager::MakeVideoOutputName());
    option.insert(QStringLiteral("rec_rect"), capture);
    option.remove(QStringLiteral("screen_index"));
    option.remove(QStringLiteral("is_desktop"));
    return option;
}

bool GameWindowRect::Read(WId id, QRect& onDesktop)
{
    if (s_bWaiting)
        return false;
    if (!IsUsable(CWindowList::windowGeometry(id))) {
        s_bWaiting = true;
        QEventLoop loop;
        QTimer::singleShot(kSettleMs, &loop, &QEventLoop::quit);
        loop.exec();
        s_bWaiting = false;
    }
    onDesktop = ToDesktop(CWindowList::windowGeometry(id),
                          PXBase::CPublicFunction::GetAllScreenGeometry(false));
    return true;
}

bool GameWindowRect::IsWaiting()
{
    return s_bWaiting;
}
