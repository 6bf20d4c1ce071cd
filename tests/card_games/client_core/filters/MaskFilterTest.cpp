/*
 * Renders a masked sprite to a screenshot and samples pixels to show that the mask is cut from its
 * atlas region, stretched once over the target's whole bounds and multiplied with the target's own
 * colours.
 */
#include "card_games/client_core/filters/MaskFilter.h"

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/graphics/Picture.h"
#include "support/TestStage.h"

#include <gtest/gtest.h>

namespace qrn::card_games::client_core {
namespace {

using namespace platform;

TEST(MaskFilter, StretchesItsPartOfAnAtlasOnceOverWhatTheTargetCovers) {
    support::TestStage stage;
    // Green surrounds the mask's region, so a green pixel would betray sampling outside it.
    // Inside, the lower right quarter is blue and the rest red.
    Picture atlas(32, 32, 0xFF00FF00);
    atlas.fill({8, 8, 8, 8}, 0xFFFF0000);
    atlas.fill({12, 12, 4, 4}, 0xFF0000FF);
    const auto mask = Texture::fromPicture(atlas)->subTexture({8, 8, 8, 8});

    // Two bars with a gap between them, 200 by 100 on the screen.
    const auto target = stage.root().add<Sprite>();
    target->add<Quad>(40, 50);
    target->add<Quad>(40, 50, 0x808080)->setX(60);
    target->setScale(2);
    target->setPosition(30, 20);
    target->setFilter(std::make_shared<MaskFilter>(target, MaskFilter::TEXTURE_MASK, mask));

    const Picture screen = stage.host.screenshot();
    EXPECT_EQ(screen.pixel(30, 20), 0xFFFF0000);
    EXPECT_EQ(screen.pixel(30, 119), 0xFFFF0000);
    // Screen x 130 is (130 - 30) / 2 = 50 in the target, inside the gap from 40 to 60, so the
    // background stays. The grey bar halves the mask: 0xFF becomes 0x80.
    EXPECT_EQ(screen.pixel(130, 70), 0xFF000000);
    EXPECT_EQ(screen.pixel(229, 20), 0xFF800000);
    EXPECT_EQ(screen.pixel(229, 119), 0xFF000080);
}

} // namespace

} // namespace qrn::card_games::client_core
