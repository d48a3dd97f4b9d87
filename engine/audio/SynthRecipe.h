#pragma once
#include <cstdint>
#include <vector>

namespace engine {

/// Oscillator shape of a synthesized clip. `Noise` is white noise sent through a low-pass filter whose
/// cut-off follows the recipe's frequency (so a noise sweep is a whoosh).
enum class Waveform { Sine, Square, Triangle, Saw, Noise };

/// How to generate a clip in code (`AudioClip::Synthesize`): one or more notes of one waveform under an
/// attack / decay / release envelope, at 48 kHz mono.
///
/// Notes are semitone offsets from `frequency`. With `arpeggio` they sound one after another, each for
/// `duration / notes` seconds with its own envelope; otherwise they sound together for the whole
/// `duration`. The pitch glides exponentially from `frequency` to `endFrequency` over each note (equal
/// values: no glide). A `loop` recipe renders a clip that repeats without a click: sustained notes are
/// tuned to whole cycles of the clip and get no attack or release.
struct SynthRecipe {
    Waveform waveform = Waveform::Sine;
    float frequency = 440.0f;     ///< Hz at the start of each note (noise: low-pass cut-off).
    float endFrequency = 440.0f;  ///< Hz at the end of each note.
    float duration = 0.2f;        ///< Seconds of the whole clip.
    float attack = 0.005f;        ///< Seconds of the linear rise of each note.
    float decay = 0.0f;           ///< Time constant (s) of the exponential fall after the attack; 0 holds.
    float release = 0.01f;        ///< Seconds of the linear fade at the end of each note.
    float volume = 0.8f;          ///< Peak amplitude of the whole clip (notes together are scaled to fit).
    std::vector<float> semitones{0.0f};
    bool arpeggio = false;
    bool loop = false;
    /// Cut-off (Hz) of a gentle low-pass (two one-pole stages) on tonal waveforms; 0 leaves them bright.
    /// Softens square and saw voices.
    float lowPass = 0.0f;
    std::uint32_t seed = 1;  ///< Noise seed; the same recipe always gives the same samples.
    int sampleRate = 48000;

    /// A short square beep (menu clicks, coin ticks).
    static SynthRecipe Blip(float hz = 880.0f, float seconds = 0.08f);
    /// A bright bell: a sine chord of root, fifth and octave with an exponential decay (coins, rewards).
    static SynthRecipe Chime(float hz = 1320.0f, float seconds = 0.6f);
    /// A burst of filtered noise that dies away (crashes, hits); `brightnessHz` is the filter cut-off.
    static SynthRecipe NoiseBurst(float seconds = 0.4f, float brightnessHz = 3000.0f);
    /// A glide between two pitches (jumps rise, falls sink); with `Waveform::Noise` a whoosh.
    static SynthRecipe Sweep(float fromHz, float toHz, float seconds, Waveform waveform = Waveform::Sine);
    /// A loopable sustained chord (music beds).
    static SynthRecipe Chord(float rootHz, std::vector<float> semitones, float seconds);
    /// A loopable sequence of notes, each `noteSeconds` long, played once per clip (music loops).
    static SynthRecipe Arpeggio(float rootHz, std::vector<float> semitones, float noteSeconds,
                                Waveform waveform = Waveform::Triangle);
};

}  // namespace engine
