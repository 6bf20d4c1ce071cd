/*
 * Gives the display tests a started engine on an offscreen GL surface of 200 by 100, with helpers
 * to build textures and to read back what was drawn. A test changes the scene under root() and
 * then asks shows(), litArea() or drawCalls(), which draw a fresh frame themselves. Colours are
 * plain RGB here, while pictures hold pixels with alpha, and opaque() leads from one to the other.
 */
#pragma once

#include "platform/display/DisplayEngine.h"
#include "platform/display/Texture.h"
#include "platform/graphics/Picture.h"
#include "support/Expect.h"
#include "support/OffscreenSurface.h"
#include "support/TestFonts.h"

namespace platform {

constexpr std::uint32_t BLACK = 0x000000;
constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr std::uint32_t RED = 0xFF0000;
constexpr std::uint32_t GREEN = 0x00FF00;
constexpr std::uint32_t BLUE = 0x0000FF;

// Sets the alpha byte, so RED, 0xFF0000, becomes the pixel 0xFFFF0000.
constexpr Pixel opaque(std::uint32_t color) {
    return 0xFF000000 | color;
}

// GoogleTest finds this by its name and by the namespace of its argument, so it has to keep both
// to be used in failure messages.
inline void PrintTo(const Rectangle& area, std::ostream* out) { // NOLINT(readability-identifier-naming)
    *out << area.width << " x " << area.height << " at " << area.x << ", " << area.y;
}

// A started engine on a black stage, drawing through a real GL context.
class DisplayFixture : public testing::Test {
protected:
    static constexpr int WIDTH = 200;
    static constexpr int HEIGHT = 100;

    DisplayFixture() {
        support::registerFonts();
        engine->start();
    }

    Sprite& root() { return *engine->root(); }

    // Red and green above, blue and white below.
    static Picture quarters(int side) {
        // White fills the whole picture first; the three fills after it leave the lower right
        // quarter as it is.
        Picture picture(side, side, opaque(WHITE));
        const double half = side / 2.0;
        picture.fill({0, 0, half, half}, opaque(RED));
        picture.fill({half, 0, half, half}, opaque(GREEN));
        picture.fill({0, half, half, half}, opaque(BLUE));
        return picture;
    }

    static std::shared_ptr<Texture> plain(int width, int height, std::uint32_t color) {
        return Texture::fromPicture(Picture(width, height, opaque(color)));
    }

    // WHITE serves as a mask that cuts off the alpha byte.
    std::uint32_t colorAt(int x, int y) { return engine->capture().pixel(x, y) & WHITE; }

    testing::AssertionResult shows(int x, int y, std::uint32_t expected, int tolerance = 2) {
        const std::uint32_t actual = colorAt(x, y);
        for (const auto channel : {redOf, greenOf, blueOf}) {
            // Channels are compared as signed numbers, because an unsigned difference would wrap
            // round when the actual one is darker.
            if (std::abs(static_cast<int>(channel(actual)) - static_cast<int>(channel(expected))) >
                tolerance) {
                return testing::AssertionFailure()
                       << (testing::Message() << "it shows " << std::hex << actual);
            }
        }
        return testing::AssertionSuccess();
    }

    // The rectangle around everything that is not black.
    Rectangle litArea() {
        Picture picture = engine->capture();
        // Black turns transparent so that visibleBounds() skips it, which means a black object
        // does not count as lit.
        for (Pixel& pixel : picture.pixels())
            pixel = pixel == opaque(BLACK) ? 0 : pixel;
        return picture.visibleBounds();
    }

    int drawCalls() {
        engine->render();
        return engine->stats().drawCalls;
    }

    // Declared before the engine: the GL context has to exist when the engine is made, and to
    // outlive it on the way down.
    support::OffscreenSurface surface{WIDTH, HEIGHT};
    std::shared_ptr<DisplayEngine> engine = std::make_shared<DisplayEngine>(Rectangle{0, 0, WIDTH, HEIGHT});
};

} // namespace platform
