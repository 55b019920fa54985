#pragma once

#include <QObject>

#include "termination/ITerminationSource.h"

class QSocketNotifier;

// SIGTERM and SIGHUP as quit requests: the handler only writes a byte to a
// pipe, read on the GUI thread.
class CSignalTerminationSource : public QObject, public ITerminationSource
{
public:
    ~CSignalTerminationSource() override;

    bool Start(std::function<void()> onRequest) override;

private:
    static void OnSignal(int number);

    QSocketNotifier* m_pNotifier = nullptr;
    std::function<void()> m_onRequest;
};
