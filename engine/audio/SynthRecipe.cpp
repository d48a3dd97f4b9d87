/*
 * Each factory starts from the defaults of SynthRecipe and overrides what shapes its sound, mostly
 * scaling envelope times from the requested length. The result is plain data; no samples are made
 * here, and callers may still adjust any field.
 */
#include "engine/audio/SynthRecipe.h"

#include <utility>

namespace engine {

SynthRecipe SynthRecipe::Blip(float hz, float seconds) {
    SynthRecipe r;
    r.waveform = Waveform::Square;
    r.frequency = r.endFrequency = hz;
    r.duration = seconds;
    r.attack = 0.002f;
    r.release = seconds * 0.3f;
    r.volume = 0.5f;
    return r;
}

SynthRecipe SynthRecipe::Chime(float hz, float seconds) {
    SynthRecipe r;
    r.frequency = r.endFrequency = hz;
    r.duration = seconds;
    r.attack = 0.002f;
    r.decay = seconds * 0.3f;
    r.release = seconds * 0.2f;
    // Seven semitones are a ratio of about 1.5 and twelve exactly 2, so 1320 Hz also sounds near
    // 1978 and at 2640.
    r.semitones = {0.0f, 7.0f, 12.0f};
    return r;
}

SynthRecipe SynthRecipe::NoiseBurst(float seconds, float brightnessHz) {
    SynthRecipe r;
    r.waveform = Waveform::Noise;
    r.frequency = brightnessHz;
    // The cut-off falls by two octaves, from 3000 to 750 Hz by default, so the burst grows duller
    // as it fades.
    r.endFrequency = brightnessHz * 0.25f;
    r.duration = seconds;
    r.attack = 0.002f;
    r.decay = seconds * 0.25f;
    r.release = seconds * 0.3f;
    return r;
}

SynthRecipe SynthRecipe::Sweep(float fromHz, float toHz, float seconds, Waveform waveform) {
    SynthRecipe r;
    r.waveform = waveform;
    r.frequency = fromHz;
    r.endFrequency = toHz;
    r.duration = seconds;
    // Attack and release take a tenth and four tenths of the length, which leaves the middle half
    // at full level.
    r.attack = seconds * 0.1f;
    r.release = seconds * 0.4f;
    r.volume = 0.6f;
    return r;
}

SynthRecipe SynthRecipe::Chord(float rootHz, std::vector<float> semitones, float seconds) {
    SynthRecipe r;
    r.frequency = r.endFrequency = rootHz;
    r.duration = seconds;
    r.semitones = std::move(semitones);
    r.loop = true;
    r.volume = 0.5f;
    return r;
}

SynthRecipe SynthRecipe::Arpeggio(float rootHz, std::vector<float> semitones, float noteSeconds, Waveform waveform) {
    SynthRecipe r;
    r.waveform = waveform;
    r.frequency = r.endFrequency = rootHz;
    // Has to be computed before the list is moved from on the next line. Four notes of 0.25 s make
    // a clip of one second.
    r.duration = noteSeconds * static_cast<float>(semitones.size());
    r.semitones = std::move(semitones);
    r.arpeggio = true;
    r.loop = true;
    r.attack = 0.005f;
    r.decay = noteSeconds * 0.6f;
    r.release = noteSeconds * 0.2f;
    r.volume = 0.5f;
    return r;
}

}  // namespace engine
