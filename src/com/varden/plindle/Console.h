#pragma once

#include <cstddef>
#include <cstdio>

namespace com::varden::plindle {

// The device behind the standard streams of every interpreter state: what is written goes to the debug
// trace, and there is never anything to read. It has no state; the bridge keeps the one that all share.
class Console {
public:
    // Traces the bytes as one line, without the one line break that may end them.
    std::ptrdiff_t write(int descriptor, const char* bytes, std::size_t count) const;
    std::ptrdiff_t read(int descriptor, char* buffer, std::size_t count) const;
    int fcntl(int descriptor, int command) const;
    int ioctl(int descriptor, int request) const;

    // A line-buffered C stream over this device, which must outlive it.
    std::FILE* openStream();
};

} // namespace com::varden::plindle
