#pragma once

#include <functional>
#include <memory>

class ITerminationSource;

// The desktop's requests that the program quit, delivered on the GUI
// thread so that the program can end a recording and save it first.
//
// Test seam: CTerminationRequests::setForTests(std::make_shared<MySource>())
// makes Start go to that source; setForTests(nullptr) goes back to the
// system's (process signals).
class CTerminationRequests
{
public:
    static bool Start(std::function<void()> onRequest);

    static void setForTests(std::shared_ptr<ITerminationSource> source);
};
