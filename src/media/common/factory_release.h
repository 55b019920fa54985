#pragma once

namespace am {

// What every factory's destroy does: stops *p, so that no callback of it
// runs any more, deletes it and sets *p to nothing. A null p or *p is
// ignored.
template <typename T>
void stop_and_delete(T** p)
{
    if (!p)
        return;
    if (*p) {
        (*p)->stop();
        delete *p;
    }
    *p = nullptr;
}

} // namespace am
