#include "termination/CTerminationRequests.h"

#include "termination/CSignalTerminationSource.h"

namespace {

std::shared_ptr<ITerminationSource>& testSource()
{
    static std::shared_ptr<ITerminationSource> source;
    return source;
}

} // namespace

bool CTerminationRequests::Start(std::function<void()> onRequest)
{
    if (testSource())
        return testSource()->Start(std::move(onRequest));
    // Kept to the end of the process: a signal may come at any time.
    static auto* system = new CSignalTerminationSource;
    return system->Start(std::move(onRequest));
}

void CTerminationRequests::setForTests(std::shared_ptr<ITerminationSource> source)
{
    testSource() = std::move(source);
}
