#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace wirrel {

// The payload behind its length, which is 4 bytes, big-endian.
std::string frame(std::string_view payload);

// For a frame that is written in place: its payload follows this many bytes, which `closeFrame` fills in.
inline constexpr std::size_t FRAME_HEADER_SIZE = 4;
void closeFrame(std::string& bytes);

// Cuts a stream of bytes, arriving in pieces of any size, into the payloads of its frames. Each end of a
// connection owns one. It holds no memory between frames, and a frame's buffer grows with the bytes that
// have come of it, whatever its length says: a peer that announces a long one and sends little of it
// costs little.
class FrameReader {
public:
    explicit FrameReader(std::size_t maxPayloadSize) : _maxPayloadSize(maxPayloadSize) {}

    void append(std::string_view bytes);

    // The next payload, or nothing until it has arrived whole. Throws an Error as soon as a frame
    // announces more than the limit; the stream is of no use after that.
    std::optional<std::string> next();

    void clear();

    // The memory that the bytes not yet taken occupy.
    std::size_t held() const { return _buffer.empty() ? 0 : _buffer.capacity(); }

private:
    std::size_t _maxPayloadSize;
    std::string _buffer;
    std::size_t _consumed = 0;
};

} // namespace wirrel
