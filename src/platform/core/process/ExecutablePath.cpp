#include "process/ExecutablePath.h"

#include <climits>
#include <cstdlib>

std::string ExecutablePath()
{
    // /proc/self/exe is the kernel's own link to the image; realpath resolves
    // it and any links along the way, so a link to the program names the
    // folder of its target.
    char resolved[PATH_MAX];
    if (!::realpath("/proc/self/exe", resolved))
        return std::string();
    return std::string(resolved);
}

