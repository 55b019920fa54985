#pragma once

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QRegion>

#include <cstdint>

// What the X server tells of our own windows going and of the screen being
// painted again, for CScreenSettle: the area our top-level windows left
// when they were unmapped (kept for a short while), and, while a watch of
// the root window runs, the areas painted on it. Under a compositing
// manager client windows draw off screen, so a paint on the root window is
// the manager's own repaint. Only the watch costs anything: it is made for
// one settle and dropped after it, as every paint on the screen sends an
// event while it lives.
// GUI thread.
class CXcbRepaintWatch : public QAbstractNativeEventFilter
{
public:
    static CXcbRepaintWatch* getInstance();

    // Starts watching the root window's paints (none seen yet).
    void BeginWatch();
    // Stops it; the paints seen so far stay readable until the next watch.
    void EndWatch();
    // Whether a paint seen since BeginWatch touched the area.
    bool Repainted(const QRegion& area) const;

    // The area our windows left in the last ms milliseconds, in device
    // pixels of the root window.
    QRegion UncoveredWithin(int ms) const;

    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

private:
    CXcbRepaintWatch();

    uint8_t m_damageEvent = 0;
    bool m_bDamage = false;
    uint32_t m_damage = 0;
    QRegion m_painted;
    QRegion m_uncovered;
    QElapsedTimer m_sinceUncovered;
};
