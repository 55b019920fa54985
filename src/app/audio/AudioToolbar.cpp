#include "audio/AudioToolbar.h"

namespace {
AudioToolbar::Factory& testFactory()
{
    static AudioToolbar::Factory factory;
    return factory;
}
}

AudioToolbar* AudioToolbar::Create()
{
    if (testFactory())
        return testFactory()();
    return nullptr;
}

void AudioToolbar::SetFactoryForTests(Factory factory)
{
    testFactory() = std::move(factory);
}
