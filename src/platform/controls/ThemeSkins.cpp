/*
 * Paints the parts of the controls with code and wraps them as skins. A shape function paints on
 * an easel; drawingOf() gives it the area and the pixel measure, and skinOf() joins a normal and
 * an optional pressed shape. The public functions just choose the shapes. Within a shape the order
 * of the calls matters, since later paint lies over earlier paint: shadow first, then rim, face
 * and glow.
 */
#include "platform/controls/ThemeSkins.h"

#include "platform/controls/Brush.h"
#include "platform/controls/Drawing.h"
#include "platform/controls/Skin.h"
#include "platform/controls/Theme.h"

#include <algorithm>

namespace platform::skins {
namespace {

// Lengths in this file are design pixels.
constexpr double OUTLINE = 3;
constexpr double RIM = 5;
constexpr double CORNER = 28;
constexpr double SMALL_SHADOW = 7;
constexpr double LARGE_SHADOW = 36;
constexpr double FRAME = 26;

constexpr std::uint32_t PALE_BRASS = 0xFBF0C4;
constexpr std::uint32_t DARK_BRASS = 0xA8853C;
constexpr std::uint32_t BRIGHT_CRIMSON = 0xC5303A;
constexpr std::uint32_t DARK_CRIMSON = 0x6E1019;
constexpr std::uint32_t WALNUT = 0x5A331B;
constexpr std::uint32_t LIGHT_WALNUT = 0x7A4A28;
constexpr std::uint32_t PARCHMENT = 0xF1E3C0;

// A brush, the area to paint, and the measure of a design pixel.
struct Easel : Brush {
    Rectangle area;
    double unit;

    // In whole pixels, so that thin lines are sharp.
    double px(double designPixels) const { return std::max(1.0, std::round(designPixels * unit)); }
    RoundedBox card() const { return {area, px(CORNER)}; }
    // A radius greater than either side asks for fully round ends at whatever size the area has.
    RoundedBox pill() const { return {area, area.width + area.height}; }
};

using Shape = void (*)(Easel&);

std::shared_ptr<Drawing> drawingOf(Shape shape, double shadow) {
    const double unit = Theme::scaled(1);
    // Room around the control for the shadow. At half size a shadow of 7 gives 7 + 2 = 9 pixels,
    // and one of 36 gives 38.
    const int margin = static_cast<int>(std::ceil(2 * shadow * unit)) + 2;
    const auto paint = [=](Picture& picture) {
        // The picture's bounds include the margin, so it is taken off again to get the control's
        // own area. The unit is the captured one, which keeps the lines in step with the margin
        // worked out from it.
        Easel easel{Brush(picture), picture.bounds().inflated(-margin, -margin), unit};
        shape(easel);
    };
    return std::make_shared<Drawing>(paint, margin);
}

// Both looks get the same margin, even where the pressed one casts no shadow.
std::shared_ptr<Skin> skinOf(Shape up, Shape down = nullptr, double shadow = SMALL_SHADOW) {
    return std::make_shared<Skin>(drawingOf(up, shadow), down ? drawingOf(down, shadow) : nullptr);
}

// Paints a dark outline and a brass rim, and returns the space inside them.
RoundedBox rim(Easel& easel, const RoundedBox& box) {
    easel.fill(box, {Theme::DEEP_BROWN});
    easel.fill(box.inset(easel.px(OUTLINE)), {PALE_BRASS, Theme::BRASS, DARK_BRASS});
    // The two widths are rounded separately, as they are when painted. At half size they are 2 and
    // 3, so the inside starts 5 pixels in, whereas 8 design pixels rounded at once would give 4.
    return box.inset(easel.px(OUTLINE) + easel.px(RIM));
}

// Call this before painting the box, which then covers the middle of the shadow.
void raise(Easel& easel, const RoundedBox& box) {
    easel.dropShadow(box.lowered(easel.px(PRESS_DEPTH)), easel.px(SMALL_SHADOW), 0.45);
}

void buttonUp(Easel& easel) {
    raise(easel, easel.card());
    const RoundedBox face = rim(easel, easel.card());
    easel.fill(face, {BRIGHT_CRIMSON, Theme::CRIMSON, DARK_CRIMSON});
    easel.innerGlow(face, easel.px(8), DARK_CRIMSON, 0.7);
}

// The whole button sinks to where the raised one has its shadow and casts none itself. Its colours
// run from dark to lighter, the reverse of the raised face.
void buttonDown(Easel& easel) {
    const RoundedBox face = rim(easel, easel.card().lowered(easel.px(PRESS_DEPTH)));
    easel.fill(face, {DARK_CRIMSON, DARK_CRIMSON, Theme::CRIMSON});
    easel.innerGlow(face, easel.px(14), Theme::DEEP_BROWN, 0.7);
}

void knobUp(Easel& easel) {
    raise(easel, easel.pill());
    easel.fill(rim(easel, easel.pill()), {0xFFFFFF, Theme::IVORY, Theme::BRASS});
}

// Unlike a button, a pressed knob stays at its height; it loses its shadow and changes colour.
void knobDown(Easel& easel) {
    easel.fill(rim(easel, easel.pill()), {Theme::BRASS, PARCHMENT});
}

// No shadow outside and a dark glow inside make this look sunk into the surface.
void groove(Easel& easel) {
    const RoundedBox floor = rim(easel, easel.pill());
    easel.fill(floor, {Theme::DEEP_BROWN, WALNUT});
    easel.innerGlow(floor, easel.px(8), 0x000000, 0.5);
}

void filledGroove(Easel& easel) {
    const RoundedBox floor = rim(easel, easel.pill());
    easel.fill(floor, {BRIGHT_CRIMSON, Theme::CRIMSON, DARK_CRIMSON});
    easel.innerGlow(floor, easel.px(6), DARK_CRIMSON, 0.7);
}

void wellUp(Easel& easel) {
    raise(easel, easel.pill());
    const RoundedBox floor = rim(easel, easel.pill());
    easel.fill(floor, {PARCHMENT, Theme::IVORY});
    easel.innerGlow(floor, easel.px(9), WALNUT, 0.55);
}

void dot(Easel& easel) {
    easel.fill(easel.pill(), {BRIGHT_CRIMSON, Theme::CRIMSON, DARK_CRIMSON});
    easel.outline(easel.pill(), easel.px(2), DARK_CRIMSON);
}

void scrollGroove(Easel& easel) {
    easel.fill(easel.pill(), {Theme::DEEP_BROWN}, 0.4);
}

void scrollGrip(Easel& easel) {
    easel.fill(easel.pill(), {Theme::BRASS, DARK_BRASS});
    easel.outline(easel.pill(), easel.px(2), Theme::DEEP_BROWN, 0.7);
}

void field(Easel& easel) {
    easel.fill(easel.card(), {Theme::IVORY});
    easel.innerGlow(easel.card(), easel.px(10), WALNUT, 0.4);
    // The outline comes last, so that it covers the edge of the glow.
    easel.outline(easel.card(), easel.px(OUTLINE), Theme::DEEP_BROWN);
}

void sheet(Easel& easel) {
    // The outer corner is rounder than a card's: 28 + 13 = 41 design pixels.
    const RoundedBox frame{easel.area, easel.px(CORNER + FRAME / 2)};
    easel.dropShadow(frame.lowered(easel.px(LARGE_SHADOW / 2)), easel.px(LARGE_SHADOW), 0.55);
    easel.fill(frame, {LIGHT_WALNUT, WALNUT, 0x422412});
    easel.outline(frame.inset(easel.px(OUTLINE)), easel.px(2), PALE_BRASS, 0.2);
    easel.outline(frame, easel.px(OUTLINE), Theme::DEEP_BROWN);

    // Measured from the sheet's edge in design pixels, the dark line of this rim runs from 23 to
    // 26, the brass from 26 to 31, and the paper begins at 31. The walnut and the line thus make
    // up FRAME.
    const RoundedBox paper = rim(easel, frame.inset(easel.px(FRAME - OUTLINE)));
    easel.fill(paper, {Theme::IVORY, Theme::IVORY, PARCHMENT});
    easel.innerGlow(paper, easel.px(30), DARK_BRASS, 0.3);
    easel.outline(paper, easel.px(2), WALNUT, 0.6);
}

void ornament(Easel& easel) {
    const Point middle = easel.area.center();
    const double half = easel.area.height / 2;
    // The jewel is as wide as the area is high. The rule behind it has the full width but is just
    // twice px(2.5) high, which at full size is 6 pixels, as 2.5 rounds to 3.
    const Rectangle jewel{middle.x - half, middle.y - half, 2 * half, 2 * half};
    // A very long lozenge is a rule that tapers towards both ends.
    easel.lozenge(easel.area.inflated(0, easel.px(2.5) - half), DARK_BRASS);
    easel.lozenge(jewel, DARK_BRASS);
    // The smaller lozenge leaves a brass border around the crimson.
    easel.lozenge(jewel.inflated(-easel.px(4), -easel.px(4)), Theme::CRIMSON);
}

} // namespace

std::shared_ptr<Skin> button() {
    return skinOf(buttonUp, buttonDown);
}

std::shared_ptr<Skin> knob() {
    return skinOf(knobUp, knobDown);
}

std::shared_ptr<Skin> emptyTrack() {
    return skinOf(groove);
}

std::shared_ptr<Skin> filledTrack() {
    return skinOf(filledGroove);
}

std::shared_ptr<Skin> radioWell() {
    return skinOf(wellUp, knobDown);
}

std::shared_ptr<Skin> radioDot() {
    return skinOf(dot);
}

std::shared_ptr<Skin> scrollTrack() {
    return skinOf(scrollGroove);
}

std::shared_ptr<Skin> scrollThumb() {
    return skinOf(scrollGrip);
}

std::shared_ptr<Skin> inputField() {
    return skinOf(field);
}

std::shared_ptr<Skin> framedSheet() {
    // At full size the usual margin is 16 pixels, too little for a shadow that is lowered by 18.
    // This one is 74.
    return skinOf(sheet, nullptr, LARGE_SHADOW);
}

std::shared_ptr<Skin> divider() {
    return skinOf(ornament);
}

} // namespace platform::skins
