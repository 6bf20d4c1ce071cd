#pragma once

#include "platform/display/Animatable.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/ParticleConfig.h"
#include "platform/display/Texture.h"

#include <limits>
#include <vector>

namespace platform {

// Emits particles from its origin while it is on a Juggler, which it leaves when it is disposed. It has
// no size and takes no touches, and once it has burnt out it causes no more frames.
class ParticleSystem : public DisplayObject, public Animatable {
public:
    // The configuration is a .pex document; see ParticleConfig.
    ParticleSystem(const XmlElement& config, std::shared_ptr<Texture> texture);
    ~ParticleSystem() override;

    void start(double seconds = std::numeric_limits<double>::max()) { _emissionTime = seconds; }
    // Particles already emitted live on.
    void stop() { _emissionTime = 0; }
    bool isEmitting() const { return _emissionTime > 0; }
    int numParticles() const;

    void advanceTime(double seconds) override;
    bool isFinished() const override { return isDisposed(); }

    Rectangle boundsUnder(const Matrix& matrix) const override { return matrix.transformBounds({}); }

protected:
    void render(Painter& painter) override;
    Rectangle drawnBoundsUnder(const Matrix& matrix) const override;

private:
    struct Particle;

    void emit(double seconds);

    ParticleConfig _config;
    std::shared_ptr<Texture> _texture;
    std::vector<Particle> _particles;
    double _emissionTime = 0;
    double _particlesDue = 0;
};

} // namespace platform
