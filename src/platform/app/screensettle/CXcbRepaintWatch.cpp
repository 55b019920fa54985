#include "screensettle/CXcbRepaintWatch.h"

#include <QGuiApplication>
#include <QWindow>
#include <QX11Info>
#include <QtMath>

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// An unmap this long ago was painted over long since, whatever runs.
constexpr int kKeepUncoveredMs = 1000;

QRect DeviceRect(const QWindow* window)
{
    // A window the window manager frames covers its frame too; asking for
    // the frame is a round trip to the X server (one for every unmap, in
    // the turns of a start and a stop), and our frameless windows have none.
    const QRect frame =
        window->flags().testFlag(Qt::FramelessWindowHint) ? window->geometry() : window->frameGeometry();
    const qreal ratio = window->devicePixelRatio();
    return QRect(qFloor(frame.x() * ratio), qFloor(frame.y() * ratio), qCeil(frame.width() * ratio),
                 qCeil(frame.height() * ratio));
}

} // namespace

CXcbRepaintWatch* CXcbRepaintWatch::getInstance()
{
    static CXcbRepaintWatch* watch = [] {
        auto* w = new CXcbRepaintWatch();
        QCoreApplication::instance()->installNativeEventFilter(w);
        return w;
    }();
    return watch;
}

CXcbRepaintWatch::CXcbRepaintWatch()
{
    xcb_connection_t* conn = QX11Info::connection();
    if (!conn)
        return;
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(conn, &xcb_damage_id);
    if (!ext || !ext->present)
        return;
    // The extension answers nothing before its version is asked.
    free(xcb_damage_query_version_reply(
        conn, xcb_damage_query_version(conn, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
    m_damageEvent = uint8_t(ext->first_event + XCB_DAMAGE_NOTIFY);
    m_bDamage = true;
}

void CXcbRepaintWatch::BeginWatch()
{
    m_painted = QRegion();
    xcb_connection_t* conn = QX11Info::connection();
    if (!m_bDamage || !conn || m_damage)
        return;
    m_damage = xcb_generate_id(conn);
    xcb_damage_create(conn, m_damage, QX11Info::appRootWindow(), XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
}

void CXcbRepaintWatch::EndWatch()
{
    xcb_connection_t* conn = QX11Info::connection();
    if (!m_damage || !conn)
        return;
    xcb_damage_destroy(conn, m_damage);
    xcb_flush(conn);
    m_damage = 0;
}

bool CXcbRepaintWatch::Repainted(const QRegion& area) const
{
    return m_painted.intersects(area);
}

QRegion CXcbRepaintWatch::UncoveredWithin(int ms) const
{
    if (!m_sinceUncovered.isValid() || m_sinceUncovered.elapsed() > ms)
        return QRegion();
    return m_uncovered;
}

bool CXcbRepaintWatch::nativeEventFilter(const QByteArray& eventType, void* message, long*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const uint8_t type = event->response_type & 0x7f;
    if (m_damage && type == m_damageEvent) {
        const auto* damage = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
        if (damage->damage == m_damage)
            m_painted += QRect(damage->area.x, damage->area.y, damage->area.width, damage->area.height);
        return false;
    }
    if (type != XCB_UNMAP_NOTIFY)
        return false;
    const auto* unmap = reinterpret_cast<const xcb_unmap_notify_event_t*>(event);
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
        // A window never shown has no native one to compare, and asking
        // for its id would make one.
        if (!window->handle() || window->winId() != unmap->window)
            continue;
        if (!m_sinceUncovered.isValid() || m_sinceUncovered.elapsed() > kKeepUncoveredMs)
            m_uncovered = QRegion();
        m_uncovered += DeviceRect(window);
        m_sinceUncovered.restart();
        break;
    }
    return false;
}
