#pragma once

#include <functional>
#include <mutex>
#include <utility>

namespace am {

// A callback member that may be installed or cleared while the component
// that calls it keeps running. Assigning waits for a call in progress on
// another thread to return; once the assignment returns, the previous
// callable is never called again, so its owner may go away. A callback may
// replace or clear itself. Never assign while holding a lock that the
// callback itself takes.
template <typename Signature>
class callback_slot;

template <typename... Args>
class callback_slot<void(Args...)>
{
public:
    using function_type = std::function<void(Args...)>;

    callback_slot() = default;
    callback_slot(const callback_slot&) = delete;
    callback_slot& operator=(const callback_slot&) = delete;

    template <typename F>
    callback_slot& operator=(F&& f)
    {
        function_type next(std::forward<F>(f));
        {
            std::lock_guard<std::recursive_mutex> guard(_lock);
            _fn.swap(next);
        }
        // The previous callable is destroyed here, outside the lock.
        return *this;
    }

    explicit operator bool() const
    {
        std::lock_guard<std::recursive_mutex> guard(_lock);
        return static_cast<bool>(_fn);
    }

    // Calls the installed callable; an empty slot drops the call. The call
    // runs on a copy, so a callable that replaces itself stays alive until
    // it returns.
    void operator()(Args... args) const
    {
        std::lock_guard<std::recursive_mutex> guard(_lock);
        if (!_fn)
            return;
        const function_type fn = _fn;
        fn(args...);
    }

private:
    mutable std::recursive_mutex _lock;
    function_type _fn;
};

} // namespace am
