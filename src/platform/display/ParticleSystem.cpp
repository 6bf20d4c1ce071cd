/*
 * Simulates particles that fly out from the object's origin and draws each as a tinted, rotated
 * texture. A frame moves the living particles, emits new ones and then removes those that have
 * outlived their span. A particle draws its random values once, when it is made; from then on its
 * motion and look follow from them and the configuration. The emission time left and the fraction
 * of a particle still due are carried from frame to frame.
 */
#include "platform/display/ParticleSystem.h"

#include "platform/display/render/Painter.h"
#include "platform/runtime/Random.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// With value 10 and variance 2, a fraction of 0.5 gives 10 and one of 0.75 gives 11.
double draw(ParticleConfig::Range range) {
    return range.value + range.variance * (2 * Random::shared().fraction() - 1);
}

// A quantity that goes evenly from one value to another over a particle's life.
struct Ramp {
    Ramp(ParticleConfig::Range start, ParticleConfig::Range finish) : from(draw(start)), to(draw(finish)) {}

    double at(double progress) const { return std::lerp(from, to, progress); }

    double from;
    double to;
};

} // namespace

struct ParticleSystem::Particle {
    explicit Particle(const ParticleConfig& config)
        : lifeSpan(draw(config.particleLifeSpan)),
          position{draw({0, config.sourcePositionVariance.x}), draw({0, config.sourcePositionVariance.y})},
          velocity(
              Matrix::rotation(degreesToRadians(draw(config.angle))).transformPoint({draw(config.speed), 0})),
          radialAcceleration(draw(config.radialAcceleration)),
          tangentialAcceleration(draw(config.tangentialAcceleration)),
          size(config.startParticleSize, config.finishParticleSize),
          degrees(config.rotationStart, config.rotationEnd),
          channels{{{config.startColor[0], config.finishColor[0]},
                    {config.startColor[1], config.finishColor[1]},
                    {config.startColor[2], config.finishColor[2]},
                    {config.startColor[3], config.finishColor[3]}}} {}

    void advance(double seconds, Point gravity) {
        const double distance = position.length();
        // At the origin there is no outward direction, so the radial and tangential parts vanish
        // there instead of dividing by 0.
        const Point outward = distance > 0 ? position * (1 / distance) : Point{};
        // The outward direction turned by a quarter: (1, 0) becomes (0, 1).
        const Point sideways{-outward.y, outward.x};
        velocity =
            velocity + (gravity + outward * radialAcceleration + sideways * tangentialAcceleration) * seconds;
        // Uses the velocity just updated, so the order of these two steps affects the path.
        position = position + velocity * seconds;
        age += seconds;
    }

    double progress() const { return age / lifeSpan; }
    // Variance can carry a channel out of range, say to 1.2; clamping keeps color() from spilling
    // into the neighbouring byte.
    double channel(std::size_t index) const { return std::clamp(channels[index].at(progress()), 0.0, 1.0); }
    double alpha() const { return channel(3); }

    std::uint32_t color() const {
        const auto byte = [this](std::size_t index) {
            return static_cast<std::uint32_t>(channel(index) * 255);
        };
        return byte(0) << 16 | byte(1) << 8 | byte(2);
    }

    // The size is the particle's width.
    Rectangle area(const Texture& texture) const {
        // A size that variance has made negative counts as 0.
        const double width = std::max(0.0, size.at(progress()));
        const double height = width * texture.height() / texture.width();
        return {-width / 2, -height / 2, width, height};
    }

    Matrix transform(const ParticleConfig& config) const {
        // Taken from the present velocity, so the picture turns as the path bends.
        const double heading = config.alignToFlight ? std::atan2(velocity.y, velocity.x) : 0;
        // Rotation comes first; after the translation it would swing the particle around the
        // emitter.
        return Matrix::rotation(heading + degreesToRadians(degrees.at(progress())))
            .then(Matrix::translation(position.x, position.y));
    }

    double age = 0;
    double lifeSpan;
    Point position;
    Point velocity;
    double radialAcceleration;
    double tangentialAcceleration;
    Ramp size;
    Ramp degrees;
    std::array<Ramp, 4> channels;
};

ParticleSystem::ParticleSystem(const XmlElement& config, std::shared_ptr<Texture> texture)
    : _config(ParticleConfig::fromXml(config)), _texture(requireTexture(std::move(texture))) {
    setBlendMode(_config.blendMode);
}

// Defined here because the vector can only destroy its particles where their type is complete.
ParticleSystem::~ParticleSystem() = default;

int ParticleSystem::numParticles() const {
    return static_cast<int>(_particles.size());
}

void ParticleSystem::advanceTime(double seconds) {
    // The frame that removes the last particle still gets to invalidate(); those after it stop
    // here.
    if (_particles.empty() && !isEmitting())
        return;
    for (Particle& particle : _particles)
        particle.advance(seconds, _config.gravity);
    // Emitted after the others have moved, since emit() already advances each new particle by its
    // share of the frame.
    emit(seconds);
    // A span drawn as 0 or less ends here too, before progress() divides by it for drawing.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifeSpan; });
    invalidate();
}

void ParticleSystem::emit(double seconds) {
    // The part of the frame in which emission is still on. std::clamp() needs seconds to be no
    // less than 0.
    const double emitting = std::clamp(_emissionTime, 0.0, seconds);
    _emissionTime -= emitting;
    // A span of 2 seconds and 100 particles give an interval of 0.02. A frame of 0.05 seconds then
    // makes 2.5 due: two start, advanced by 0.03 and 0.01, and 0.5 is carried over.
    const double interval = _config.particleLifeSpan.value / _config.maxParticles;
    _particlesDue += emitting / interval;
    // Each starts at its own moment of the frame; otherwise they would fly in rings.
    for (; _particlesDue >= 1 && numParticles() < _config.maxParticles; --_particlesDue) {
        _particles.emplace_back(_config).advance(seconds - emitting + (_particlesDue - 1) * interval,
                                                 _config.gravity);
    }
    // Whole particles held back by the limit are dropped, not saved up for a later burst.
    _particlesDue -= std::floor(_particlesDue);
}

void ParticleSystem::render(Painter& painter) {
    for (const Particle& particle : _particles) {
        const Painter::Scope scope(painter);
        painter.transformBy(particle.transform(_config));
        painter.fadeBy(particle.alpha());
        // Particles are soft anyway, and those of all sizes should share a draw call.
        painter.forgoMipmaps();
        painter.drawTexture(*_texture, particle.area(*_texture), particle.color(), Painter::Edges::PLAIN);
    }
}

// Uses the same transform and area as render(); without particles the rectangle stays empty.
Rectangle ParticleSystem::drawnBoundsUnder(const Matrix& matrix) const {
    Rectangle area;
    for (const Particle& particle : _particles) {
        area =
            area.united(particle.transform(_config).then(matrix).transformBounds(particle.area(*_texture)));
    }
    return area;
}

} // namespace platform
