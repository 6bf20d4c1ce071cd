#pragma once

#include "platform/runtime/Error.h"

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Appends the lowest `size` bytes of the number, the most significant first.
inline void appendBigEndian(std::string& bytes, std::uint64_t number, std::size_t size) {
    while (size-- > 0)
        bytes.push_back(static_cast<char>(number >> (8 * size)));
}

inline void appendDouble(std::string& bytes, double number) {
    appendBigEndian(bytes, std::bit_cast<std::uint64_t>(number), sizeof number);
}

// Walks over bytes that it does not own. Reading past their end throws an Error.
class BigEndianReader {
public:
    explicit BigEndianReader(std::string_view bytes) : _rest(bytes) {}

    std::size_t bytesLeft() const { return _rest.size(); }

    // Checks a length or a count before memory is set aside for it.
    void require(std::size_t size) const {
        if (size > _rest.size())
            throw Error("The data ends in the middle of a value.");
    }

    std::string_view readBytes(std::size_t size) {
        require(size);
        const std::string_view bytes = _rest.substr(0, size);
        _rest.remove_prefix(size);
        return bytes;
    }

    template <class Integer>
    Integer read() {
        std::uint64_t number = 0;
        for (const char byte : readBytes(sizeof(Integer)))
            number = number << 8 | static_cast<std::uint8_t>(byte);
        return static_cast<Integer>(number);
    }

    float readFloat() { return std::bit_cast<float>(read<std::uint32_t>()); }
    double readDouble() { return std::bit_cast<double>(read<std::uint64_t>()); }

private:
    std::string_view _rest;
};

} // namespace platform
