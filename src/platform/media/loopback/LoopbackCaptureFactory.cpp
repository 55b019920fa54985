#include "LoopbackCapture.h"
#include "NullLoopbackCapture.h"
#include "PulseLoopbackCapture.h"
#include "pulse/PulseSession.h"
#include "seam/factory_seam.h"

namespace am {
namespace platform {

namespace {

factory_seam<LoopbackCapture::Factory>& seam()
{
    static factory_seam<LoopbackCapture::Factory> instance;
    return instance;
}

} // namespace

void LoopbackCapture::setForTests(Factory factory)
{
    seam().set(std::move(factory));
}

std::unique_ptr<LoopbackCapture> LoopbackCapture::create()
{
    if (const Factory factory = seam().get())
        return factory();
    auto session = std::make_unique<PulseSession>();
    if (session->connect("System sound capture"))
        return std::make_unique<PulseLoopbackCapture>(std::move(session));
    return std::make_unique<NullLoopbackCapture>();
}

} // namespace platform
} // namespace am
