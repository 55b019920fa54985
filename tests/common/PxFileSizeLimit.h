#pragma once

#include <csignal>
#include <sys/resource.h>

namespace PxTest {

// A disk that fills: while it lives, this process may not grow a file past
// the given size, and a write past it fails (EFBIG) as on a full disk
// instead of raising SIGXFSZ. Children started meanwhile inherit the limit.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        struct rlimit limited = m_before;
        limited.rlim_cur = bytes;
        signal(SIGXFSZ, SIG_IGN);
        m_active = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() { lift(); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool active() const { return m_active; }
    // Room again, before the end of the scope.
    void lift()
    {
        if (!m_active)
            return;
        setrlimit(RLIMIT_FSIZE, &m_before);
        signal(SIGXFSZ, SIG_DFL);
        m_active = false;
    }

private:
    struct rlimit m_before;
    bool m_active = false;
};

} // namespace PxTest
