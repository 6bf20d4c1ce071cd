#include "wirrel/Framing.h"

#include "platform/codecs/BigEndian.h"
#include "platform/runtime/Error.h"

#include <algorithm>

namespace wirrel {
namespace {

using Length = std::uint32_t;
static_assert(sizeof(Length) == FRAME_HEADER_SIZE);

// A buffer grows by a quarter at a time. The string's own doubling would let a frame that has nearly arrived
// hold twice its size, and growing by exactly what arrives would copy it for every piece.
constexpr std::size_t GROWTH_DIVISOR = 4;

} // namespace

std::string frame(std::string_view payload) {
    std::string bytes;
    bytes.reserve(sizeof(Length) + payload.size());
    platform::appendBigEndian(bytes, payload.size(), sizeof(Length));
    bytes.append(payload);
    return bytes;
}

void closeFrame(std::string& bytes) {
    const std::size_t size = bytes.size() - sizeof(Length);
    for (std::size_t position = 0; position < sizeof(Length); ++position)
        bytes[position] = static_cast<char>(size >> (8 * (sizeof(Length) - 1 - position)));
}

void FrameReader::append(std::string_view bytes) {
    _buffer.erase(0, _consumed);
    _consumed = 0;
    const std::size_t needed = _buffer.size() + bytes.size();
    if (needed > _buffer.capacity()) {
        std::string grown;
        grown.reserve(std::max(needed, _buffer.size() + _buffer.size() / GROWTH_DIVISOR));
        grown.append(_buffer);
        _buffer.swap(grown);
    }
    _buffer.append(bytes);
}

std::optional<std::string> FrameReader::next() {
    const std::string_view unread = std::string_view(_buffer).substr(_consumed);
    if (unread.size() < sizeof(Length))
        return std::nullopt;
    const std::size_t size = platform::BigEndianReader(unread).read<Length>();
    if (size > _maxPayloadSize)
        throw platform::Error("A frame is too long.");
    if (unread.size() < sizeof(Length) + size)
        return std::nullopt;

    std::string payload(unread.substr(sizeof(Length), size));
    _consumed += sizeof(Length) + size;
    if (_consumed == _buffer.size())
        clear();
    return payload;
}

void FrameReader::clear() {
    std::string().swap(_buffer);
    _consumed = 0;
}

} // namespace wirrel
