#pragma once

#include <sys/resource.h>

namespace server {

// Every connection takes a descriptor, and a process starts with leave for only a thousand or so.
inline void raiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

} // namespace server
