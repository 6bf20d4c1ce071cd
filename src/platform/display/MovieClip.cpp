/*
 * Picks a frame from the time elapsed and shows it through the inherited texture.
 */
#include "platform/display/MovieClip.h"

#include "platform/display/Texture.h"
#include "platform/graphics/Picture.h"
#include "platform/runtime/Error.h"

namespace platform {

// The base is built before the members, so the first frame is read before the vector is moved
// away.
MovieClip::MovieClip(std::vector<std::shared_ptr<Texture>> frames, double fps)
    : Image(frames.empty() ? Texture::fromPicture(Picture(1, 1)) : frames.front()),
      _frames(std::move(frames)),
      _fps(fps) {
    if (!(fps > 0))
        throw Error("A movie clip's frame rate has to be above 0.");
}

int MovieClip::currentFrame() const {
    // With 8 frames at 12 per second, 2.5 seconds give fmod(30, 8) = 6.
    return _frames.empty() ? 0 : static_cast<int>(std::fmod(_time * _fps, numFrames()));
}

void MovieClip::advanceTime(double seconds) {
    _time += seconds;
    if (!_frames.empty())
        setTexture(_frames[static_cast<std::size_t>(currentFrame())]);
}

} // namespace platform
