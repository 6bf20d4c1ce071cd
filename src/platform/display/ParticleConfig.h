#pragma once

#include "platform/display/BlendMode.h"
#include "platform/graphics/Point.h"

#include <array>

namespace platform {

struct XmlElement;

// The settings of a particle emitter, read from a .pex file: a <particleEmitterConfig> whose children
// carry a `value`, `x` and `y`, or `red`, `green`, `blue` and `alpha`. Names follow the file's elements,
// and an element that is missing counts as 0. Only the gravity emitter (emitterType 0) exists.
struct ParticleConfig {
    // A mean, and how far a particle's own value may lie to either side of it.
    struct Range {
        double value = 0;
        double variance = 0;
    };
    // Red, green, blue and alpha, from 0 to 1.
    using ColorRange = std::array<Range, 4>;

    // The emitter sends out maxParticles in every particleLifeSpan.
    int maxParticles = 0;
    Range particleLifeSpan;
    Point sourcePositionVariance;
    Range speed;
    Range angle; // degrees, clockwise from the right
    Point gravity;
    Range radialAcceleration;
    Range tangentialAcceleration;
    Range startParticleSize;
    Range finishParticleSize;
    Range rotationStart; // degrees
    Range rotationEnd;
    // The rotation then counts from the direction of flight, as suits a picture with a tail.
    bool alignToFlight = false;
    ColorRange startColor;
    ColorRange finishColor;
    // ADD when blendFuncDestination is 1.
    BlendMode blendMode = BlendMode::NORMAL;

    // Throws an Error when the settings make no sense.
    static ParticleConfig fromXml(const XmlElement& description);
};

} // namespace platform
