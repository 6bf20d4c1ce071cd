#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace wirrel {

// The payload behind its length, which is 4 bytes, big-endian.
std::string frame(std::string_view payload);

// Cuts a stream of bytes, arriving in pieces of any size, into the payloads of its frames. Each end of a
// connection owns one. It holds no memory between frames.
class FrameReader {
public:
    explicit FrameReader(std::size_t maxPayloadSize) : _maxPayloadSize(maxPayloadSize) {}

    void append(std::string_view bytes);

    // The next payload, or nothing until it has arrived whole. Throws an Error as soon as a frame
    // announces more than the limit; the stream is of no use after that.
    std::optional<std::string> next();

    void clear();

private:
    std::size_t _maxPayloadSize;
    std::string _buffer;
    std::size_t _consumed = 0;
};

} // namespace wirrel
