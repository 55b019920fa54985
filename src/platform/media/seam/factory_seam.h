#pragma once

#include <functional>
#include <mutex>
#include <utility>

namespace am {

// The test hook of a platform layer: a factory a test installs in place of
// the layer's own back-end choice (an empty one gives the choice back). Any
// thread; the factory runs outside the lock.
template <class Factory>
class factory_seam
{
public:
    void set(Factory factory)
    {
        std::lock_guard<std::mutex> guard(_lock);
        _factory = std::move(factory);
    }

    Factory get() const
    {
        std::lock_guard<std::mutex> guard(_lock);
        return _factory;
    }

private:
    mutable std::mutex _lock;
    Factory _factory;
};

// The one seam of Layer (a class with a nested Factory type).
template <class Layer>
factory_seam<typename Layer::Factory>& seam_for()
{
    static factory_seam<typename Layer::Factory> seam;
    return seam;
}

} // namespace am
