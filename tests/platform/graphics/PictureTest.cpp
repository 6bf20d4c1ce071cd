/*
 * Checks pictures with premultiplied pixels and their way to PNG and back. The picture tests use a
 * few pixels whose results can be calculated, while the PNG tests use one picture that holds each
 * valid pairing of alpha and red. Damaged files are made from a good encoding by cutting it short
 * or changing one byte, and both decode and verify must refuse them.
 */
#include "platform/graphics/Picture.h"

#include "platform/graphics/Png.h"
#include "platform/runtime/Error.h"

#include <gtest/gtest.h>

#include <random>

namespace platform {
namespace {

constexpr Pixel RED = 0xFFFF0000;
constexpr Pixel HALF_BLUE = 0x80000080;

Picture everyAlphaAndShade() {
    Picture picture(256, 256);
    for (unsigned alpha = 0; alpha < 256; ++alpha)
        for (unsigned shade = 0; shade <= alpha; ++shade)
            picture.setPixel(int(shade), int(alpha), packPixel(alpha, shade, shade / 2, alpha - shade));
    return picture;
}

TEST(Picture, CopyReplacesAndDrawBlendsWithinTheEdges) {
    const Picture patch(3, 3, HALF_BLUE);
    Picture picture(4, 4, RED);
    // Starting at -2 and -1, the patch reaches only column 0 and rows 0 and 1.
    picture.copy(patch, -2, -1);
    picture.draw(patch, 3, 3);

    EXPECT_EQ(picture.pixel(0, 1), HALF_BLUE);
    EXPECT_EQ(picture.pixel(1, 1), RED);
    EXPECT_EQ(picture.pixel(0, 2), RED);
    // Half-transparent blue leaves 255 - 128 = 127 (0x7F) of the red, and alpha adds up to 0xFF
    // again.
    EXPECT_EQ(picture.pixel(3, 3), 0xFF7F0080);
    EXPECT_EQ(picture.pixel(4, 3), 0u);
}

TEST(Picture, CropsToWhatIsVisibleAndResizesWithoutFadingItsEdges) {
    Picture picture(10, 10);
    picture.fill({2, 3, 4, 20}, RED);
    ASSERT_EQ(picture.visibleBounds(), (Rectangle{2, 3, 4, 7}));
    // Blending with transparent surroundings while enlarging would fade the rim, and the
    // comparison would fail.
    EXPECT_EQ(picture.cropped(picture.visibleBounds()).resized(16, 28), Picture(16, 28, RED));
}

TEST(Picture, HalvingAveragesEachChannelOnItsOwn) {
    Picture picture(4, 2, 0xFFFFFFFF);
    picture.fill({0, 0, 2, 2}, RED);
    picture.setPixel(1, 1, HALF_BLUE);
    const Picture half = picture.halved();
    ASSERT_EQ(half.bounds(), (Rectangle{0, 0, 2, 1}));
    // Three red pixels and one half blue: alpha is (3 * 255 + 128) / 4 = 223 (0xDF), red 765 / 4 =
    // 191 (0xBF), blue 128 / 4 = 32 (0x20).
    EXPECT_EQ(half.pixel(0, 0), 0xDFBF0020);
    EXPECT_EQ(half.pixel(1, 0), 0xFFFFFFFF);
    // An odd last column is dropped, and a height of 1 stays 1 instead of becoming 0.
    EXPECT_EQ(Picture(7, 1, RED).halved(), Picture(3, 1, RED));
}

TEST(Png, StripsAddUpToThePicture) {
    const Picture picture = everyAlphaAndShade().cropped({0, 0, 256, 201});
    const std::string bytes = png::encode(picture);
    Picture joined(256, 201);
    int top = 0;
    png::decodeInStrips(bytes, [&](const Picture& strip) {
        // Strips must start on even rows; with 201 rows in all, only the last may have an odd
        // height.
        EXPECT_EQ(top % 2, 0);
        joined.copy(strip, 0, top);
        top += strip.height();
    });
    EXPECT_EQ(top, 201);
    EXPECT_TRUE(joined == picture);
    EXPECT_THROW(png::decodeInStrips(bytes.substr(0, bytes.size() / 2), [](const Picture&) {}), Error);
}

TEST(Png, KeepsEveryPremultipliedPixel) {
    const Picture picture = everyAlphaAndShade();
    // PNG stores colours not multiplied by alpha, so each value must survive a division and a
    // multiplication: alpha 3 with shade 1 becomes 85 and then 1 again.
    EXPECT_TRUE(png::decode(png::encode(picture, png::Compression::FAST)) == picture);
    EXPECT_TRUE(png::decode(png::encode(picture, png::Compression::SMALL)) == picture);
}

TEST(Png, RefusesDamagedFiles) {
    const std::string good = png::encode(everyAlphaAndShade().resized(24, 24));
    EXPECT_THROW(png::decode(""), Error);
    EXPECT_THROW(png::decode(good.substr(0, good.size() / 2)), Error);
    EXPECT_THROW(png::load("no/such/file.png"), Error);
    EXPECT_EQ(png::verify(good), (Rectangle{0, 0, 24, 24}));
    for (std::size_t length = 0; length < good.size(); length += 7)
        EXPECT_THROW(png::verify(good.substr(0, length)), Error) << length;

    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        std::string bytes = good;
        // The operand is 1 to 255 and never 0, so the byte does change. The fixed seed repeats the
        // same damage in each run.
        bytes[random() % (bytes.size() / 2)] ^= static_cast<char>(1 + random() % 255);
        EXPECT_THROW(png::decode(bytes), Error) << "round " << round;
        EXPECT_THROW(png::verify(bytes), Error) << "round " << round;
    }
}

} // namespace
} // namespace platform
