#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SoundChannel;

// A sound effect, decoded and ready to play. Whoever loaded it and its playing channels share it.
class Sound : public std::enable_shared_from_this<Sound> {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int SAMPLES_PER_FRAME = 2;

    // Both read WAV files and throw when the data is missing or damaged. A loaded sound is named after
    // its file, without directory and extension.
    static std::shared_ptr<Sound> load(const std::string& path);
    static std::shared_ptr<Sound> decode(std::string name, std::string_view bytes);

    // The samples are stereo frames, left first, at SAMPLE_RATE.
    Sound(std::string name, std::vector<std::int16_t> samples);

    const std::string& name() const { return _name; }
    // In milliseconds.
    double length() const;
    // The samples from `startTime` milliseconds on.
    std::span<const std::int16_t> samples(double startTime = 0) const;

    // Plays from `startTime` milliseconds on, and then `loops` more times. Null when no channel is free.
    std::shared_ptr<SoundChannel> play(double startTime = 0, int loops = 0, double volume = 1) const;

private:
    std::string _name;
    std::vector<std::int16_t> _samples;
};

} // namespace platform
