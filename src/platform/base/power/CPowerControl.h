#pragma once

#include "power/IPowerCommands.h"

#include <memory>
#include <utility>

namespace PXBase {

// The process's front for suspending and powering off. It uses the login
// manager on the system bus when that bus answers, else nothing. GUI thread.
//
// Test seam: tests never let these calls reach the machine. They install
// commands of their own, which then receive every call:
//     auto fake = std::make_shared<MyRecordingCommands>();
//     CPowerControl::setForTests(fake);
//     ... code under test ...
//     CPowerControl::setForTests(nullptr); // back to the system's
// The test session also points the system bus at an address where nothing
// listens, so a test that forgets the seam reaches no login manager.
class CPowerControl
{
public:
    static void Suspend();
    static void PowerOff();
    static void setForTests(std::shared_ptr<IPowerCommands> commands);
};

} // namespace PXBase
