#include "audio/AudioToolbar.h"

#include "audio/RecordToolbarLink.h"
#include "record/toolbar/RecordToolbar.h"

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
    return new RecordToolbarLink(new RecordToolbar(true, nullptr));
}

void AudioToolbar::SetFactoryForTests(Factory factory)
{
    testFactory() = std::move(factory);
}
