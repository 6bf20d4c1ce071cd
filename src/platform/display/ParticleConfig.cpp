/*
 * Turns an XML description into the settings of a particle emitter. A small reader looks up child
 * elements by name and combines their numbers into points, ranges and colours. The count, life
 * span and emitter type are checked first, and only then is the whole configuration filled in at
 * once.
 */
#include "platform/display/ParticleConfig.h"

#include "platform/codecs/XmlElement.h"
#include "platform/runtime/Error.h"

namespace platform {

namespace {

using Range = ParticleConfig::Range;

constexpr double MAX_PARTICLES = 10000;
constexpr double BLEND_FACTOR_ONE = 1;

class Reader {
public:
    explicit Reader(const XmlElement& root) : _root(root) {}

    // Every value is read through here, which keeps the rule for missing elements in one place.
    double number(const std::string& name, std::string_view key = "value") const {
        const XmlElement* element = _root.child(name);
        return element != nullptr ? element->number(key) : 0;
    }

    Point point(const std::string& name) const { return {number(name, "x"), number(name, "y")}; }

    // For "speed" the variance comes from "speedVariance" under the same key, so the red variance
    // of "startColor" is the `red` of "startColorVariance".
    Range range(const std::string& name, std::string_view key = "value") const {
        return {number(name, key), number(name + "Variance", key)};
    }

    // Some variances also go by an irregular name.
    Range irregularRange(const std::string& name, const std::string& varianceName) const {
        // The irregular element wins when both are present; without it the regular name is tried.
        return _root.child(varianceName) != nullptr ? Range{number(name), number(varianceName)} : range(name);
    }

    ParticleConfig::ColorRange color(const std::string& name) const {
        return {range(name, "red"), range(name, "green"), range(name, "blue"), range(name, "alpha")};
    }

private:
    const XmlElement& _root;
};

} // namespace

ParticleConfig ParticleConfig::fromXml(const XmlElement& description) {
    const Reader read(description);
    const double maxParticles = read.number("maxParticles");
    // Emission divides the life span by the count and then divides by the result, so neither may
    // be 0. The upper limit also keeps the count within an int for the cast below.
    if (maxParticles < 1 || maxParticles > MAX_PARTICLES || read.number("particleLifeSpan") <= 0)
        throw Error("A particle configuration needs a life span and a sensible number of particles.");
    if (read.number("emitterType") != 0)
        throw Error("Only gravity emitters are supported.");
    // Designated initialisers have to keep the order in which the struct declares its fields.
    return {
        .maxParticles = static_cast<int>(maxParticles),
        .particleLifeSpan = read.irregularRange("particleLifeSpan", "particleLifespanVariance"),
        .sourcePositionVariance = read.point("sourcePositionVariance"),
        .speed = read.range("speed"),
        .angle = read.range("angle"),
        .gravity = read.point("gravity"),
        .radialAcceleration = read.irregularRange("radialAcceleration", "radialAccelVariance"),
        .tangentialAcceleration = read.irregularRange("tangentialAcceleration", "tangentialAccelVariance"),
        .startParticleSize = read.range("startParticleSize"),
        .finishParticleSize = read.irregularRange("finishParticleSize", "FinishParticleSizeVariance"),
        .rotationStart = read.range("rotationStart"),
        .rotationEnd = read.range("rotationEnd"),
        .alignToFlight = read.number("alignToFlight") != 0,
        .startColor = read.color("startColor"),
        .finishColor = read.color("finishColor"),
        .blendMode =
            read.number("blendFuncDestination") == BLEND_FACTOR_ONE ? BlendMode::ADD : BlendMode::NORMAL,
    };
}

} // namespace platform
