#include "inputhooks/CMouseClickHook.h"

#include <QGuiApplication>

#include "inputhooks/CNullMouseClickSource.h"
#include "inputhooks/CXiMouseClickSource.h"

namespace {

std::shared_ptr<IMouseClickSource>& testSource()
{
    static std::shared_ptr<IMouseClickSource> source;
    return source;
}

IMouseClickSource* source()
{
    if (testSource())
        return testSource().get();
    static std::unique_ptr<IMouseClickSource> system;
    if (!system) {
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            system = std::make_unique<CXiMouseClickSource>();
        else
            system = std::make_unique<CNullMouseClickSource>();
    }
    return system.get();
}

} // namespace

bool CMouseClickHook::Start(IMouseClickSource::Callback onClick)
{
    return source()->Start(std::move(onClick));
}

void CMouseClickHook::Stop()
{
    source()->Stop();
}

void CMouseClickHook::setForTests(std::shared_ptr<IMouseClickSource> source)
{
    if (testSource())
        testSource()->Stop();
    testSource() = std::move(source);
}
