#pragma once

#include <QString>
#include <QStringList>

namespace PXBase {

// The machine's identity: the id the system keeps for the installation
// (/etc/machine-id, else the message bus's copy). Any thread.
class CMachineId
{
public:
    // The id as text; empty when none can be read.
    static QString PlatformId();
    // The first file of the list that holds an id; empty when none does.
    static QString ReadFirst(const QStringList& paths);

    // Test seam: the files read in place of the system's (empty list: the
    // system's again).
    static void setForTests(const QStringList& paths);
    static QStringList SystemPaths();
};

} // namespace PXBase
