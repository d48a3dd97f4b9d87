/*
 * Builds clips by two routes, parsing WAV bytes or synthesizing a recipe, and both end in mono or
 * stereo float samples. `LoadWav` reads a file and hands it to `FromWav`, which decodes the first
 * data chunk and passes the samples to `Create` for checking. `Synthesize` runs
 * `SynthesizeSamples` at once, while `SynthesizeLater` stores that call in a `Deferred` clip until
 * `Render`. Both recipe routes take their length from `FramesOf`, so a deferred clip reports the
 * right length before its samples exist.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

std::uint32_t ReadU32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t ReadU16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

AudioClipPtr WavError(const std::string& name, std::string_view why) {
    Log::Error("AudioClip " + name + ": " + std::string(why));
    return nullptr;
}

float Oscillator(Waveform w, double phase) {
    // Only the fractional part of the phase counts, so it may grow without limit. The triangle
    // runs from -1 at 0 through 0 at 0.25 to 1 at 0.5, then back down.
    const double frac = phase - std::floor(phase);
    switch (w) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * frac));
        case Waveform::Square:
            return frac < 0.5 ? 1.0f : -1.0f;
        case Waveform::Triangle:
            return static_cast<float>(frac < 0.5 ? 4.0 * frac - 1.0 : 3.0 - 4.0 * frac);
        case Waveform::Saw:
            return static_cast<float>(2.0 * frac - 1.0);
        case Waveform::Noise:
            break;
    }
    return 0.0f;
}

float Envelope(const SynthRecipe& r, bool sustained, double t, double length) {
    // A sustained loop stays at full level, since a fade at either end would be heard on each
    // pass.
    if (sustained) return 1.0f;
    double e = 1.0;
    // The attack rises linearly to 1, then the level falls to about 0.37 after `decay` seconds;
    // with no decay it holds at 1.
    if (r.attack > 0 && t < r.attack)
        e = t / r.attack;
    else if (r.decay > 0)
        e = std::exp(-(t - r.attack) / r.decay);
    const double untilEnd = length - t;
    // The release multiplies whatever level the attack or decay left: in a 1 s note with a 0.2 s
    // release, t = 0.9 halves it.
    if (r.release > 0 && untilEnd < r.release) e *= std::max(0.0, untilEnd / r.release);
    return static_cast<float>(e);
}

/// A recipe's length in sample frames (at least one).
int FramesOf(const SynthRecipe& r) {
    const int rate = r.sampleRate > 0 ? r.sampleRate : 48000;
    // A zero or negative duration still gives one frame, which keeps the clip length used as a
    // divisor during synthesis above zero.
    return std::max(1, static_cast<int>(std::lround(std::max(0.0f, r.duration) * rate)));
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> data)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      frames_(channels > 0 ? static_cast<int>(data.size()) / channels : 0),
      data_(std::move(data)) {}

void AudioClip::Render() const {
    if (!render_) return;
    // The callable is moved out and `render_` cleared before the call, so `data()` used from
    // inside it cannot start a second render. Whatever the callable captured is freed when this
    // function returns.
    const std::function<std::vector<float>()> render = std::move(render_);
    render_ = nullptr;
    data_ = render();
}

AudioClipPtr AudioClip::Deferred(std::string name, int frequency, int frames, std::function<std::vector<float>()> render) {
    // The constructor derives 0 frames from the empty vector, so the promised count is written
    // afterwards; that is why the clip is made non-const here.
    auto clip = std::make_shared<AudioClip>(std::move(name), 1, frequency, std::vector<float>{});
    clip->frames_ = frames;
    clip->render_ = std::move(render);
    return clip;
}

AudioClipPtr AudioClip::SynthesizeLater(std::string name, const SynthRecipe& r) {
    const int rate = r.sampleRate > 0 ? r.sampleRate : 48000;
    // The recipe is captured by value, since the caller's copy may be gone by the time the samples
    // are rendered.
    return Deferred(std::move(name), rate, FramesOf(r), [r] { return SynthesizeSamples(r); });
}

AudioClipPtr AudioClip::Create(std::string name, int channels, int frequency, std::vector<float> data) {
    // This check has to come first: the modulo below would divide by zero for 0 channels.
    if (channels != 1 && channels != 2) return WavError(name, "only mono and stereo clips are supported");
    if (frequency <= 0) return WavError(name, "sample rate must be positive");
    if (data.size() % static_cast<std::size_t>(channels) != 0)
        return WavError(name, "sample count is not a whole number of frames");
    return std::make_shared<const AudioClip>(std::move(name), channels, frequency, std::move(data));
}

AudioClipPtr AudioClip::FromWav(std::string name, std::string_view b) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE")
        return WavError(name, "not a RIFF/WAVE file");
    int channels = 0, rate = 0, bits = 0;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string_view id = b.substr(at, 4);
        const std::uint32_t size = ReadU32(b, at + 4);
        const std::size_t body = at + 8;
        // The loop condition guarantees `body <= b.size()`, so the subtraction cannot wrap,
        // whereas adding a huge `size` to `body` could on a 32-bit `size_t`.
        if (size > b.size() - body) return WavError(name, "truncated chunk");
        if (id == "fmt ") {
            if (size < 16) return WavError(name, "format chunk too short");
            std::uint16_t format = ReadU16(b, body);
            channels = ReadU16(b, body + 2);
            // A rate above the `int` range turns negative here and is refused by the `rate <= 0`
            // check below.
            rate = static_cast<int>(ReadU32(b, body + 4));
            bits = ReadU16(b, body + 14);
            // WAVE_FORMAT_EXTENSIBLE carries the real format in the first two bytes of its sub-format GUID.
            if (format == 0xFFFE && size >= 40) format = ReadU16(b, body + 24);
            if (format != 1) return WavError(name, "only PCM data is supported");
            if (bits != 8 && bits != 16) return WavError(name, "only 8- and 16-bit samples are supported");
            if (channels != 1 && channels != 2) return WavError(name, "only mono and stereo are supported");
            if (rate <= 0) return WavError(name, "bad sample rate");
            haveFormat = true;
        } else if (id == "data") {
            // The frame size comes from the format chunk; without it `bytesPerFrame` would be 0
            // and the division would fail.
            if (!haveFormat) return WavError(name, "data before format chunk");
            const std::size_t bytesPerFrame = static_cast<std::size_t>(channels) * (bits / 8);
            // Bytes beyond the last whole frame are dropped: 7 bytes of 16-bit stereo give 1
            // frame.
            const std::size_t frames = size / bytesPerFrame;
            std::vector<float> data(frames * channels);
            for (std::size_t i = 0; i < data.size(); ++i) {
                // 8-bit samples are unsigned with silence at 128, so 0 becomes -1 and 255 about
                // 0.992; 16-bit ones are signed.
                if (bits == 8)
                    data[i] = (static_cast<float>(static_cast<unsigned char>(b[body + i])) - 128.0f) / 128.0f;
                else
                    data[i] = static_cast<float>(static_cast<std::int16_t>(ReadU16(b, body + 2 * i))) / 32768.0f;
            }
            return Create(std::move(name), channels, rate, std::move(data));
        }
        // Chunks are padded to an even length that `size` leaves out: after a 5-byte body the next
        // header is 6 bytes on.
        at = body + size + (size & 1u);
    }
    return WavError(name, haveFormat ? "no data chunk" : "no format chunk");
}

AudioClipPtr AudioClip::LoadWav(const std::string& path) {
    std::string name = path.substr(path.find_last_of('/') + 1);
    // The `dot > 0` test keeps a name such as ".wav" from becoming empty.
    if (auto dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
    auto bytes = Files::ReadAll(path);
    if (!bytes) return WavError(name, "cannot read " + path);
    return FromWav(std::move(name), *bytes);
}

AudioClipPtr AudioClip::Synthesize(std::string name, const SynthRecipe& r) {
    const int rate = r.sampleRate > 0 ? r.sampleRate : 48000;
    return std::make_shared<const AudioClip>(std::move(name), 1, rate, SynthesizeSamples(r));
}

std::vector<float> AudioClip::SynthesizeSamples(const SynthRecipe& r) {
    const int rate = r.sampleRate > 0 ? r.sampleRate : 48000;
    const int frames = FramesOf(r);
    const double clipSeconds = static_cast<double>(frames) / rate;
    std::vector<float> data(static_cast<std::size_t>(frames), 0.0f);
    // An empty semitone list still plays one note, at the recipe's own frequency.
    const std::size_t notes = std::max<std::size_t>(1, r.semitones.size());
    const double noteSeconds = r.arpeggio ? clipSeconds / static_cast<double>(notes) : clipSeconds;
    const bool sustained = r.loop && !r.arpeggio;
    Random noise(r.seed);

    for (std::size_t n = 0; n < notes; ++n) {
        const double ratio = std::pow(2.0, (r.semitones.empty() ? 0.0 : r.semitones[n]) / 12.0);
        double f0 = r.frequency * ratio, f1 = (r.endFrequency > 0 ? r.endFrequency : r.frequency) * ratio;
        // A 0.5 s clip at 441.3 Hz holds 220.65 cycles; rounding to 221 shifts the pitch to 442
        // Hz. Any glide is dropped, because its end would not meet its start.
        if (sustained && r.waveform != Waveform::Noise) {
            // Whole cycles per clip make the loop seamless.
            f0 = std::max(1.0, std::round(f0 * clipSeconds)) / clipSeconds;
            f1 = f0;
        }
        // Arpeggio notes share rounded boundaries, so they leave no gap: 3 notes in 100 frames
        // start at 0, 33 and 67. Chord notes all span the whole clip.
        const int first = r.arpeggio ? static_cast<int>(std::lround(n * noteSeconds * rate)) : 0;
        const int last = r.arpeggio ? static_cast<int>(std::lround((n + 1) * noteSeconds * rate)) : frames;
        const double length = static_cast<double>(last - first) / rate;
        double phase = 0.0, lowPassed = 0.0, soft1 = 0.0, soft2 = 0.0;
        const double softK = r.lowPass > 0 ? 1.0 - std::exp(-2.0 * std::numbers::pi * r.lowPass / rate) : 1.0;
        // Without a glide the noise filter's coefficient is the same for every sample.
        const double steadyNoiseK = 1.0 - std::exp(-2.0 * std::numbers::pi * f0 / rate);
        for (int i = first; i < last; ++i) {
            const double t = static_cast<double>(i - first) / rate;
            // The glide is even in pitch rather than in Hz: halfway from 200 to 800 Hz it is at
            // 400.
            const double f = f0 == f1 ? f0 : f0 * std::pow(f1 / f0, t / length);
            float s;
            if (r.waveform == Waveform::Noise) {
                const double k = f0 == f1 ? steadyNoiseK : 1.0 - std::exp(-2.0 * std::numbers::pi * f / rate);
                // For noise the frequency sets the cut-off of a one-pole low-pass; lower values
                // give a duller rumble.
                lowPassed += k * (noise.Range(-1.0f, 1.0f) - lowPassed);
                s = static_cast<float>(lowPassed);
            } else {
                s = Oscillator(r.waveform, phase);
                // Adding up the phase step by step keeps the wave continuous while the frequency
                // glides.
                phase += f / rate;
                if (r.lowPass > 0) {
                    // Two one-pole stages in series cut the highs more steeply than one would.
                    soft1 += softK * (s - soft1);
                    soft2 += softK * (soft1 - soft2);
                    s = static_cast<float>(soft2);
                }
            }
            // Samples are added, not assigned, so that the notes of a chord mix.
            data[static_cast<std::size_t>(i)] += s * Envelope(r, sustained, t, length);
        }
    }
    float peak = 0.0f;
    for (float s : data) peak = std::max(peak, std::fabs(s));
    // Scaling makes the loudest sample equal `volume`, however many notes were summed: peak 2.5
    // and volume 0.5 give gain 0.2. A silent clip is skipped to avoid dividing by zero.
    if (peak > 0.0f) {
        const float gain = r.volume / peak;
        for (float& s : data) s *= gain;
    }
    return data;
}

}  // namespace engine
