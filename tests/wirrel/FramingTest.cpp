/*
 * Feeds a FrameReader one large frame in small pieces and checks that its memory grows with the
 * bytes received, not with the length announced.
 */
#include "wirrel/Framing.h"

#include <gtest/gtest.h>

namespace wirrel {
namespace {

// A peer may announce a long frame and send it slowly, or never finish it.
TEST(FrameReader, HoldsLittleMoreThanWhatHasArrivedOfAFrame) {
    constexpr std::size_t PAYLOAD_SIZE = 1 << 20;
    constexpr std::size_t PIECE_SIZE = 1024;
    const std::string bytes = frame(std::string(PAYLOAD_SIZE, 'x'));
    FrameReader reader(PAYLOAD_SIZE);

    reader.append(std::string_view(bytes).substr(0, PIECE_SIZE));
    EXPECT_LT(reader.held(), 2 * PIECE_SIZE);
    // Stops one byte short of the whole frame. The bound allows a quarter on top: with 2048 bytes
    // appended, the reader may hold 2560.
    for (std::size_t at = PIECE_SIZE; at < bytes.size() - 1; at += PIECE_SIZE) {
        reader.append(std::string_view(bytes).substr(at, std::min(PIECE_SIZE, bytes.size() - 1 - at)));
        ASSERT_LE(reader.held(), (at + PIECE_SIZE) * 5 / 4) << at;
    }
    EXPECT_EQ(reader.next(), std::nullopt);

    reader.append(std::string_view(bytes).substr(bytes.size() - 1));
    EXPECT_EQ(reader.next()->size(), PAYLOAD_SIZE);
    EXPECT_EQ(reader.held(), 0u);
}

} // namespace
} // namespace wirrel
