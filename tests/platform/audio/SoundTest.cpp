/*
 * Checks loading, decoding and playing of sounds on wave files built in memory, each 16-bit mono
 * at 22050 Hz. The channel tests run once per driver name, and time moves only through the test
 * loop, so ends of sounds are compared with exact milliseconds.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/SoundChannel.h"
#include "platform/host/desktop/MixerAudioDevice.h"
#include "support/Expect.h"
#include "support/Mutations.h"
#include "support/TempDirectory.h"
#include "support/TestLoop.h"
#include "support/TraceLog.h"

namespace platform {
namespace {

// Takes the lowest byte first and drops whatever does not fit: 22050 is 0x5622, so four bytes give
// 22 56 00 00.
std::string littleEndian(std::size_t number, int bytes) {
    std::string text;
    for (; bytes > 0; --bytes, number >>= 8)
        text += static_cast<char>(number);
    return text;
}

// Mono, 16 bits, 22050 Hz.
std::string waveFile(std::size_t frames) {
    // Format 1 is plain PCM. The byte rate must agree with the other fields: 22050 frames of 2
    // bytes make 44100.
    const std::string format = littleEndian(1, 2) + littleEndian(1, 2) + littleEndian(22050, 4) +
                               littleEndian(44100, 4) + littleEndian(2, 2) + littleEndian(16, 2);
    const std::string body = "WAVEfmt " + littleEndian(format.size(), 4) + format + "data" +
                             littleEndian(2 * frames, 4) + std::string(2 * frames, '\x10');
    return "RIFF" + littleEndian(body.size(), 4) + body;
}

TEST(Sound, IsNamedAfterItsFileAndNamesADamagedOne) {
    const support::TempDirectory directory;
    directory.write("deal.wav", waveFile(11025));
    directory.write("cut.wav", waveFile(11025).substr(0, 500));

    // 11025 frames at 22050 Hz last 500 ms. The cut file keeps a header that announces 22050 bytes
    // of samples but ends after 500 bytes in all.
    const auto sound = Sound::load(directory.path("deal.wav"));
    EXPECT_EQ(sound->name(), "deal");
    EXPECT_NEAR(sound->length(), 500, 1);
    for (const char* name : {"cut.wav", "missing.wav"})
        EXPECT_NE(support::errorOf([&] { Sound::load(directory.path(name)); }).find(name), std::string::npos);
}

TEST(Sound, SurvivesMutatedFiles) {
    const auto decode = [](const std::string& bytes) { Sound::decode("mutant", bytes); };
    // Eight frames make a file of 60 bytes, 44 of them header, so most mutations hit a field that
    // the decoder has to check.
    EXPECT_GT(support::countRefusedMutations(waveFile(8), 2000, decode), 0);
}

// With a sound card and without one.
class SoundChannelTest : public testing::TestWithParam<const char*> {
protected:
    SoundChannelTest() { setenv("SDL_AUDIODRIVER", GetParam(), 1); }

    support::TraceLog trace;
    support::TestLoop loop;
    MixerAudioDevice device;
    std::shared_ptr<Sound> sound = Sound::decode("deal", waveFile(11025));
};

TEST_P(SoundChannelTest, ReportsItsEndUnlessItIsStopped) {
    std::string ends;
    // Starting at 100 ms leaves 400 ms, and the one repeat starts at 100 ms again, so the end is
    // due at 800 ms, between the two advances below.
    const auto looped = sound->play(100, 1);
    const auto stopped = sound->play();
    looped
        ->addEventListener(
            SoundChannel::SOUND_COMPLETE, [&] { ends += "looped"; })
        .detach();
    stopped->addEventListener(SoundChannel::SOUND_COMPLETE, [&] { ends += "stopped"; }).detach();
    stopped->stop();

    loop.advance(790);
    EXPECT_EQ(ends, "");
    loop.advance(20);
    EXPECT_EQ(ends, "looped");
    EXPECT_EQ(trace.contains("No sound"), GetParam() == std::string("none"));
}

TEST_P(SoundChannelTest, ChannelsRunOutAndComeBack) {
    for (int index = 0; index < AudioDevice::CHANNEL_COUNT; ++index)
        ASSERT_TRUE(sound->play());
    EXPECT_FALSE(sound->play());

    // One step past the 500 ms of the sound ends all channels and makes them available again.
    loop.advance(510);
    EXPECT_EQ(device.playingCount(), 0);
    EXPECT_TRUE(sound->play());
}

INSTANTIATE_TEST_SUITE_P(Drivers, SoundChannelTest, testing::Values("dummy", "none"));

} // namespace
} // namespace platform
