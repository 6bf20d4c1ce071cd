/*
 * Presents the debug trace as a C stream. `openStream` wraps the device in stdio callbacks, which
 * pass written bytes to `write` and answer reads with the end of the input.
 */
#include "com/varden/plindle/Console.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/Trace.h"

#include <unistd.h>

namespace com::varden::plindle {

std::ptrdiff_t Console::write(int, const char* bytes, std::size_t count) const {
    std::string_view line(bytes, count);
    // The line feed goes first, so that "abc\r\n" becomes "abc"; of two line feeds at the end, one
    // stays.
    if (line.ends_with('\n'))
        line.remove_suffix(1);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    platform::traceLine(line);
    // The full count includes the break cut off above; a smaller one would look like a failed
    // write to stdio.
    return static_cast<std::ptrdiff_t>(count);
}

std::ptrdiff_t Console::read(int, char*, std::size_t) const {
    return 0;
}

int Console::fcntl(int, int) const {
    return 0;
}

int Console::ioctl(int, int) const {
    return 0;
}

std::FILE* Console::openStream() {
    const cookie_io_functions_t operations{
        .read = [](void* self, char* buffer, std::size_t count) -> ssize_t {
            return static_cast<Console*>(self)->read(STDIN_FILENO, buffer, count);
        },
        .write = [](void* self, const char* bytes, std::size_t count) -> ssize_t {
            return static_cast<Console*>(self)->write(STDOUT_FILENO, bytes, count);
        },
    };
    // No close function is given, so closing the stream leaves this object alone.
    std::FILE* const stream = fopencookie(this, "r+", operations);
    if (!stream)
        throw platform::Error("Unable to open the Lua console.");
    // Line buffering passes text on at each line break instead of when the buffer is full.
    std::setvbuf(stream, nullptr, _IOLBF, BUFSIZ);
    return stream;
}

} // namespace com::varden::plindle
