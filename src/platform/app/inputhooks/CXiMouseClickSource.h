#pragma once

#include <QObject>

#include "inputhooks/IMouseClickSource.h"

class QSocketNotifier;
struct _XDisplay;

// Global clicks through the X Input 2 raw button events of the root
// window: the server sends them whichever window the pointer is over and
// whoever grabs it. A connection of its own, read on the GUI thread.
class CXiMouseClickSource : public QObject, public IMouseClickSource
{
public:
    CXiMouseClickSource();
    ~CXiMouseClickSource() override;

    bool Start(Callback onClick) override;
    void Stop() override;

private:
    void ReadEvents();

    _XDisplay* m_pDisplay = nullptr;
    int m_nOpcode = 0;
    QSocketNotifier* m_pNotifier = nullptr;
    Callback m_onClick;
};
