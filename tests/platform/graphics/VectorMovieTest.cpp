/*
 * Parses a small SVG movie and checks the size, place and colours of its named children. Children
 * are measured and drawn in their own coordinates, and the caller's matrix puts them on the
 * picture. Further tests cover the transform syntax and damaged input, which may end in an Error
 * but in no other exception.
 */
#include "platform/graphics/VectorMovie.h"

#include "platform/graphics/SvgTransform.h"
#include "platform/runtime/Error.h"

#include <gtest/gtest.h>

#include <numbers>
#include <random>

namespace platform {
namespace {

// The flag is red on its left and, at half strength, blue on its right.
constexpr std::string_view MOVIE =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 900 900" fill="#f00">
  <defs>
    <linearGradient id="blue"><stop stop-color="#00f"/></linearGradient>
    <rect id="half" y="-5" width="10" height="10" fill="url(#blue)"/>
  </defs>
  <rect width="900" height="900"/>
  <g id="flag" transform="translate(500 300) scale(2 3)">
    <rect x="-10" y="-5" width="10" height="10"/>
    <g opacity="0.5"><use href="#half"/><use href="#half"/></g>
  </g>
  <g id="nothing"/>
</svg>)svg";

TEST(VectorMovie, MeasuresItsNamedChildren) {
    const auto movie = VectorMovie::parse(MOVIE);
    // Only "flag" and "nothing" count: the large rectangle has no name, and "half" is just a
    // definition.
    ASSERT_EQ(movie->children().size(), 2u);
    const auto flag = movie->childByName("flag");
    // Bounds are in the flag's own units, where the two halves span 20 by 10. Width and height
    // include its scale of 2 and 3, hence 40 and 30.
    EXPECT_EQ(flag->bounds(), (Rectangle{-10, -5, 20, 10}));
    EXPECT_EQ(flag->scaleY(), 3);
    EXPECT_EQ(flag->width(), 40);
    EXPECT_EQ(flag->height(), 30);
    EXPECT_EQ(movie->childByName("nothing")->width(), 0);
    EXPECT_EQ(movie->childByName("half"), nullptr);
}

TEST(VectorMovie, DrawsAChildAboutItsOwnOriginUnderAnyTransform) {
    // Only the child is kept here, so it has to work without the caller holding the movie.
    const auto flag = VectorMovie::parse(MOVIE)->childByName("flag");
    for (const Matrix& turn : {Matrix{}, Matrix::scaling(-1, 1), Matrix::rotation(std::numbers::pi),
                               Matrix::rotation(2), Matrix{.c = 0.5}}) {
        // Only this matrix places the flag; its own translation and scale from the file are left
        // out. Unturned, the point (-9.5, -4.5) lands on pixel (22, 42), well inside the red half.
        const Matrix transform = turn.then(Matrix::scaling(4, 4)).then(Matrix::translation(60, 60));
        Picture picture(120, 120);
        flag->draw(picture, transform);
        const auto pixelAt = [&](Point own) {
            const Point point = transform.transformPoint(own);
            return picture.pixel(int(point.x), int(point.y));
        };
        EXPECT_EQ(pixelAt({-9.5, -4.5}), 0xFFFF0000);
        // The two blue shapes overlap within one group, which is faded as a whole. Faded one by
        // one, they would reach an alpha of about three quarters.
        EXPECT_EQ(pixelAt({9.5, 4.5}), 0x80000080);
        EXPECT_EQ(pixelAt({0, 5.5}), 0u);
    }
}

TEST(VectorMovie, KeepsASmallDrawingExactlyInPlace) {
    const auto square =
        VectorMovie::parse("<svg><rect id='a' x='-50' y='-50' width='100' height='100'/></svg>")
            ->childByName("a");
    for (const double side : {10.0, 22.0, 38.0}) {
        Picture picture(40, 40);
        square->draw(picture, Matrix::scaling(side / 100, side / 100).then(Matrix::translation(20, 20)));
        // A side of 22 must cover exactly 9 to 31. A faint extra row from smoothing would already
        // widen the visible bounds.
        const Rectangle expected{20 - side / 2, 20 - side / 2, side, side};
        EXPECT_EQ(picture.visibleBounds(), expected) << side;
    }
}

TEST(VectorMovie, ReadsTransformListsFromRightToLeft) {
    const Point point =
        parseSvgTransform("translate(+10,-1e1) rotate (90 1 0),scale(2)").transformPoint({1, 0});
    // The scale turns (1, 0) into (2, 0), the rotation about (1, 0) makes that (1, 1), and the
    // translation by (10, -10) ends at (11, -9).
    EXPECT_NEAR(point.x, 11, 1e-9);
    EXPECT_NEAR(point.y, -9, 1e-9);
    for (const char* bad : {"scale", "scale(", "scale()", "scale(x)", "scale(inf)", "warp(1)", ")("})
        EXPECT_THROW(parseSvgTransform(bad), Error) << bad;
}

TEST(VectorMovie, DamageIsAnErrorAndNeverACrash) {
    std::string deep = "<svg>";
    // All opening tags come first, then all closing ones, so only the depth of 50,000 is wrong and
    // not the syntax.
    for (const char* tag : {"<g>", "</g>"})
        for (int level = 0; level < 50000; ++level)
            deep += tag;
    EXPECT_THROW(VectorMovie::parse(deep + "</svg>"), Error);
    EXPECT_THROW(VectorMovie::parse(MOVIE.substr(0, 200)), Error);
    EXPECT_THROW(VectorMovie::parse("<html/>"), Error);
    EXPECT_THROW(VectorMovie::load("no/such/file.svg"), Error);

    std::mt19937 random(1);
    Picture picture(16, 16);
    for (int round = 0; round < 500; ++round) {
        std::string text(MOVIE);
        text[random() % text.size()] = MOVIE[random() % MOVIE.size()];
        try {
            // A changed character may leave the movie readable, so success is fine too, and the
            // clips are drawn to exercise what was read. Only Error is caught; any other exception
            // fails the test.
            const auto movie = VectorMovie::parse(text);
            for (const auto& clip : movie->children())
                clip->draw(picture, Matrix{});
        } catch (const Error&) {
        }
    }
}

} // namespace
} // namespace platform
