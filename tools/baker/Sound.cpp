/*
 * Renders an XML sound recipe into the bytes of a mono WAV file. The recipe is first expanded
 * against the instrument library, then each tone and noise is added into one shared buffer of
 * doubles, and toWav packs that buffer as 16-bit samples. The noise layers also draw from one
 * shared random generator, so their order in the recipe changes the output. Filtering, echoes,
 * fade and loudness follow in that order; loudness comes last because it bounds the peak that the
 * conversion to 16 bits relies on.
 */
#include "baker/Sound.h"

#include "baker/Files.h"
#include "baker/PartLibrary.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

namespace baker {
namespace {

using Samples = std::vector<double>;

constexpr double TURN = 2 * std::numbers::pi;
constexpr double FADE_OUT_SECONDS = 0.03;
constexpr double SOFTENING_HERTZ = 6500;
// The ear judges loudness over about this long, so a click and a chord that are equal here sound alike.
constexpr double LOUDNESS_WINDOW_SECONDS = 0.1;
constexpr double LOUDNESS_DB = -22;
constexpr double PEAK_LIMIT = 0.85;

// Negative times count as zero, since casting a negative double to an unsigned type is undefined.
// Fractions are dropped: 0.0233 s gives 1027 samples.
std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::max(seconds, 0.0) * SAMPLE_RATE);
}

// Decibels of amplitude, not of power: -20 gives 0.1 and -60 gives 0.001.
double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

double number(pugi::xml_node node, const char* name, double fallback) {
    const pugi::xml_attribute attribute = node.attribute(name);
    return attribute ? parseNumber(attribute.value()) : fallback;
}

// "440", or a note from "C0" to "B9" with an optional "#" or "b" after its letter.
double frequencyOf(std::string_view pitch) {
    // A letter's index is its distance from C in semitones: D is at 2 and A at 9. The dots fill
    // the places of the sharps, and the next line keeps a dot in the input from matching them.
    constexpr std::string_view SCALE = "C.D.EF.G.A.B";
    const auto step = pitch.empty() || pitch[0] == '.' ? std::string_view::npos : SCALE.find(pitch[0]);
    if (step == std::string_view::npos || pitch.size() < 2)
        return parseNumber(pitch);
    const int accidental = pitch[1] == '#' ? 1 : (pitch[1] == 'b' ? -1 : 0);
    const double octave = parseNumber(pitch.substr(accidental ? 2 : 1));
    // A stands 9 semitones above C, hence the -9. "Bb3" gives -12 + 11 - 1 - 9 = -11, about 233
    // Hz, and "A5" gives 12, which is 880 Hz.
    const double stepsFromA4 = 12 * (octave - 4) + static_cast<double>(step) + accidental - 9;
    return 440 * std::exp2(stepsFromA4 / 12);
}

// What tones and noises have in common: when they start, how they swell and die, and their pitch.
struct Layer {
    explicit Layer(pugi::xml_node node)
        : start(number(node, "at", 0)),
          attack(number(node, "attack", 0.002)),
          decay(number(node, "decay", 0.2)),
          gain(number(node, "gain", 1)),
          glide(number(node, "glide", 1)),
          frequency(frequencyOf(node.attribute("pitch").value()) * number(node, "ratio", 1)) {}

    // Rises along half a cosine, then falls by 60 dB in each `decay` seconds. Both branches meet
    // at `gain` when the attack ends, so there is no jump. With an attack of zero the first branch
    // is not taken, which avoids its division.
    double levelAt(double time) const {
        return gain * (time < attack ? (1 - std::cos(TURN / 2 * time / attack)) / 2
                                     : fromDecibels(-60 * (time - attack) / decay));
    }

    // In radians a sample.
    double stepAt(double time) const {
        // `glide` is the ratio reached when attack and decay are over: 440 Hz with a glide of 0.5
        // ends at 220 Hz and stays there for the tail.
        const double hertz = frequency * std::pow(glide, std::min(time / (attack + decay), 1.0));
        // The cap keeps the pitch below half the sample rate, where a tone would alias and the
        // tangent in addNoise would reach its pole.
        return TURN * std::min(hertz / SAMPLE_RATE, 0.45);
    }

    // Calls nextSample once for each sample in order, so a source may keep its phase or filter
    // state between calls.
    template <class Source>
    void mixInto(Samples& mix, Source nextSample) const {
        const std::size_t first = samplesIn(start);
        // After 1.5 decays the level is down by 90 dB, so the layer can stop there. A layer that
        // starts beyond the end of the mix adds nothing.
        const std::size_t end = std::min(mix.size(), first + samplesIn(attack + 1.5 * decay));
        for (std::size_t index = first; index < end; ++index) {
            const double time = static_cast<double>(index - first) / SAMPLE_RATE;
            mix[index] += levelAt(time) * nextSample(stepAt(time));
        }
    }

    double start, attack, decay, gain, glide, frequency;
};

// The phase is accumulated instead of computed from the time, so a gliding pitch bends the wave
// without breaking it.
void addTone(pugi::xml_node tone, Samples& mix) {
    Layer(tone).mixInto(
        mix, [phase = 0.0](double step) mutable { return std::sin(phase += step); });
}

// White noise through a state-variable band-pass filter, which stays stable while its pitch glides.
void addNoise(pugi::xml_node noise, std::mt19937& random, Samples& mix) {
    // A higher focus means less damping and so a narrower band.
    const double damping = 1 / number(noise, "focus", 1);
    Layer(noise).mixInto(mix, [&, bandState = 0.0, lowState = 0.0](double step) mutable {
        const double white = 2.0 * static_cast<double>(random()) / std::mt19937::max() - 1;
        // The tangent makes up for the frequency warping of the discrete filter, so the band is
        // centred on the wanted pitch.
        const double slope = std::tan(step / 2);
        const double band = (bandState + slope * (white - lowState)) / (1 + slope * (slope + damping));
        bandState = 2 * band - bandState;
        lowState += 2 * slope * band;
        return band * std::sqrt(damping / slope); // equally strong at every pitch and focus
    });
}

// Bands of noise reach far above their pitch. Left there, that hiss sounds like steam and not like paper.
void soften(Samples& mix) {
    // The share of the remaining distance that a one-pole low-pass covers in each sample, here
    // about 0.6. The second pass makes the roll-off steeper.
    const double follow = 1 - std::exp(-TURN * SOFTENING_HERTZ / SAMPLE_RATE);
    for (int pass = 0; pass < 2; ++pass) {
        double level = 0;
        for (double& sample : mix)
            sample = level += follow * (sample - level);
    }
}

// A small wooden room: echoes at unrelated distances, each duller than the one before.
void addRoom(double amount, Samples& mix) {
    constexpr double FEEDBACK = 0.7;
    constexpr double BRIGHTNESS = 0.45;
    // Each delay line is fed from this copy, because the mix already holds the echoes of the lines
    // before it.
    const Samples dry = mix;
    for (const double seconds : {0.0233, 0.0297, 0.0371, 0.0411, 0.0437, 0.0533}) {
        Samples line(samplesIn(seconds));
        double dulled = 0;
        for (std::size_t index = 0; index < mix.size(); ++index) {
            // The slot was written one line length ago, so it is read before the new value
            // replaces it. The loop gain stays below 1, which makes the echoes die away. The mix
            // does not grow longer, so echoes still sounding at its end are left for fadeOut.
            double& echo = line[index % line.size()];
            dulled += BRIGHTNESS * (echo - dulled);
            mix[index] += amount * dulled;
            echo = dry[index] + FEEDBACK * dulled;
        }
    }
}

void fadeOut(Samples& mix) {
    const std::size_t length = std::min(samplesIn(FADE_OUT_SECONDS), mix.size());
    for (std::size_t index = 0; index < length; ++index)
        mix[mix.size() - 1 - index] *= static_cast<double>(index) / static_cast<double>(length);
}

void setLoudness(double decibels, Samples& mix) {
    const std::size_t window = samplesIn(LOUDNESS_WINDOW_SECONDS);
    double energy = 0;
    double highestEnergy = 0;
    double peak = 0;
    for (std::size_t index = 0; index < mix.size(); ++index) {
        // Keeps a running sum of squares over the last window, so that the loudest stretch is
        // found in one pass.
        const double leaving = index >= window ? mix[index - window] : 0;
        energy += mix[index] * mix[index] - leaving * leaving;
        highestEnergy = std::max(highestEnergy, energy);
        peak = std::max(peak, std::abs(mix[index]));
    }
    // Stops an empty or all-zero mix before the divisions by its loudness and peak.
    if (!(peak > 0))
        throw platform::Error("the sound is silent");
    const double loudness = std::sqrt(highestEnergy / static_cast<double>(window));
    // The smaller gain wins. The target of -22 dB is about 0.079: a loudness of 0.1 asks for a
    // gain of 0.79, but with a peak of 2 the limit allows only 0.425.
    const double gain = std::min(fromDecibels(decibels) / loudness, PEAK_LIMIT / peak);
    std::ranges::for_each(mix, [gain](double& sample) { sample *= gain; });
}

std::string littleEndian(std::size_t value, int byteCount) {
    std::string bytes;
    for (int index = 0; index < byteCount; ++index)
        bytes += static_cast<char>(value >> (8 * index));
    return bytes;
}

// The size leaves out the eight bytes of tag and size. RIFF pads odd bodies, but the ones built
// here are all even.
std::string chunk(const char* tag, const std::string& body) {
    return tag + littleEndian(body.size(), 4) + body;
}

std::string toWav(const Samples& samples) {
    constexpr int PCM = 1;
    constexpr int CHANNELS = 1;
    constexpr int SAMPLE_BYTES = 2;
    const std::string format = littleEndian(PCM, 2) + littleEndian(CHANNELS, 2) +
                               littleEndian(SAMPLE_RATE, 4) +
                               littleEndian(std::size_t{SAMPLE_RATE} * SAMPLE_BYTES, 4) +
                               littleEndian(SAMPLE_BYTES, 2) + littleEndian(std::size_t{8} * SAMPLE_BYTES, 2);
    std::string data;
    // The cast to an unsigned type yields two's complement: -1 becomes FF FF.
    for (const double sample : samples)
        data += littleEndian(static_cast<std::uint16_t>(std::lround(sample * INT16_MAX)), SAMPLE_BYTES);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

// The parts of the recipe are already expanded, which leaves <tone> and <noise> layers.
Samples synthesise(pugi::xml_node recipe) {
    Samples mix(samplesIn(number(recipe, "length", 1)));
    std::mt19937 random; // the default seed: a recipe always gives the same bytes
    for (const pugi::xml_node layer : recipe.children()) {
        const std::string_view kind = layer.name();
        if (kind == "tone")
            addTone(layer, mix);
        else if (kind == "noise")
            addNoise(layer, random, mix);
        else
            throw platform::Error(fmt::format("unknown layer <{}>", kind));
    }
    soften(mix);
    addRoom(number(recipe, "room", 0), mix);
    fadeOut(mix);
    setLoudness(LOUDNESS_DB + number(recipe, "trim", 0), mix);
    return mix;
}

} // namespace

void bakeSound(const std::string& recipePath, const std::string& instrumentsPath,
               const std::string& outputPath) {
    PartLibrary instruments;
    instruments.load(instrumentsPath);
    const pugi::xml_document source = loadXml(recipePath);
    const Samples samples = within(recipePath, [&] {
        // The nodes given to synthesise only refer to this document, so it has to live until the
        // samples are done.
        pugi::xml_document expanded;
        instruments.expand(source, Scope(), expanded);
        return synthesise(expanded.document_element());
    });
    saveBytes(toWav(samples), outputPath);
}

} // namespace baker
