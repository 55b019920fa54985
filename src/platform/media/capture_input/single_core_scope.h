#pragma once

#include <sched.h>

namespace am {

// Binds the calling thread to the core it runs on for the scope's life,
// then gives it back the cores it had: the media library sizes the thread
// pools it starts meanwhile by the cores the thread may use.
class single_core_scope
{
public:
    single_core_scope();
    ~single_core_scope();

    single_core_scope(const single_core_scope&) = delete;
    single_core_scope& operator=(const single_core_scope&) = delete;

private:
    cpu_set_t _before;
    bool _bound = false;
};

} // namespace am
