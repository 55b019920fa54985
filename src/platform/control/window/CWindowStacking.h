#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// Keeps the windows with a raised level above the ordinary ones (and the
// pop-up level above the floating one), and a window's dialogs above it,
// where no window manager does it: on every change of level and whenever a
// window of the program is shown or raised, the raised windows are
// restacked in level order, each window shown or raised followed by its
// dialogs. Windows of one level keep the order in which the program last
// showed or raised them: the countdown stays over the region overlay it was
// shown above, the main view over the overlay it was raised above.
class CWindowStacking : public QObject
{
    Q_OBJECT

public:
    static CWindowStacking* instance();
    void restackSoon();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void restack();

private:
    CWindowStacking();
    bool m_pending = false;
    // Counts the shows and raises, to order a level's windows by the last.
    quint64 m_nTurn = 0;
    // Shown or raised since the last restacking: their dialogs go above them.
    QList<QPointer<QWidget>> m_raised;
};
