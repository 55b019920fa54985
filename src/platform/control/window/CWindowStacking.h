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
// dialogs.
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
    // Shown or raised since the last restacking: their dialogs go above them.
    QList<QPointer<QWidget>> m_raised;
};
