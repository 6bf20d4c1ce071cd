/*
 * Builds a full-screen advertisement from a vector poster, three centred lines of text and a close
 * button. present() makes and shows it; the button sends Event::CLOSE through requestClose(), and
 * the listener for that disposes the ad and then calls the network back. build() runs again after
 * a resize, so it works out all positions from the size it is given.
 */
#include "platform/kits/simulated/HouseAd.h"

#include "platform/controls/Drawing.h"
#include "platform/controls/Label.h"
#include "platform/controls/PushButton.h"
#include "platform/controls/Theme.h"
#include "platform/graphics/VectorMovie.h"
#include "platform/runtime/EmbeddedFiles.h"

#include <algorithm>
#include <cmath>

namespace platform {

EmbeddedFiles simulationFiles();

namespace {

// In design pixels, as the poster is. It is as wide as the widest stage; a narrower one shows its middle.
constexpr Point POSTER_SIZE{3584, 1536};
constexpr double MARGIN = 60;

struct Line {
    double fontSize;
    double top;
};
constexpr Line HEADLINE{190, 150};
constexpr Line SLOGAN{74, 380};
constexpr Line NOTICE{50, 1420};

// Scales the poster until it covers the picture in both directions, centred across and aligned at
// the top. For a picture of 2048 by 1536 the scale is max(0.57, 1) = 1 and the shift (2048 - 3584)
// / 2 = -768, which cuts 768 off either side.
void paintPoster(Picture& picture) {
    const double scale = std::max(picture.width() / POSTER_SIZE.x, picture.height() / POSTER_SIZE.y);
    const Matrix centered = Matrix::scaling(scale, scale)
                                .then(Matrix::translation((picture.width() - scale * POSTER_SIZE.x) / 2, 0));
    VectorMovie::parse(simulationFiles().content("house_ad.svg"))
        ->childByName("poster")
        ->draw(picture, centered);
}

} // namespace

void HouseAd::present(std::string network, std::function<void()> onClosed) {
    const auto ad = std::make_shared<HouseAd>(std::move(network));
    // Holds the ad by plain reference, because a shared pointer in the ad's own listener would
    // keep it alive in a cycle.
    const auto close = [&ad = *ad, onClosed = std::move(onClosed)] {
        ad.dispose();
        onClosed();
    };
    ad->addEventListener(Event::CLOSE, close).detach();
    ad->show();
}

void HouseAd::build(double width, double height) {
    add<Drawing>(paintPoster)->setSize(width, height);

    const Theme& theme = Theme::current();
    const auto addLine = [this, width](const std::string& text, const TextStyle& style, const Line& line) {
        const auto label = add<Label>(text, style);
        label->setPosition(std::round((width - label->width()) / 2), std::round(Theme::scaled(line.top)));
    };
    addLine("Take a breather", theme.headingStyle(HEADLINE.fontSize, Theme::IVORY), HEADLINE);
    addLine("Still water, thin air, and nobody keeping score.",
            theme.textStyle(SLOGAN.fontSize, Theme::IVORY), SLOGAN);
    addLine("Simulated advertisement, in place of one from " + _network,
            theme.textStyle(NOTICE.fontSize, Theme::BRASS), NOTICE);

    const auto close = add<PushButton>("Close");
    const double margin = std::round(Theme::scaled(MARGIN));
    close->setPosition(std::round(width - margin - close->width()), margin);
    close->addEventListener(Event::TRIGGERED, this, &HouseAd::requestClose).detach();
}

} // namespace platform
