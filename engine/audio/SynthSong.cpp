/*
 * Turns a song's tracks into one mono buffer. Render and RenderLater settle the rate and length
 * the same way and share Mix; the first runs it at once, the second wraps it in a deferred clip.
 * Mix synthesises each distinct note, adds it at its beat and scales the sum to the wanted peak.
 * ParseNotes is separate and supplies notes from text.
 */
#include "engine/audio/SynthSong.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace {

/// The song's length in sample frames; 0, logged, for a song of no length.
int FramesOf(const SynthSong& song, int rate, const std::string& name) {
    // 16 beats at 120 bpm last 8 seconds, or 384000 frames at 48000 Hz.
    const int frames = static_cast<int>(std::lround(std::max(0.0f, song.seconds()) * rate));
    if (frames <= 0) Log::Error("SynthSong " + name + ": a song needs beats and a tempo");
    return std::max(frames, 0);
}

}  // namespace

AudioClipPtr SynthSong::Render(std::string name) const {
    const int rate = sampleRate > 0 ? sampleRate : 48000;
    const int frames = FramesOf(*this, rate, name);
    if (frames <= 0) return nullptr;
    return AudioClip::Create(std::move(name), 1, rate, Mix(rate, frames));
}

std::vector<float> SynthSong::Mix(int rate, int frames) const {
    std::vector<float> mix(static_cast<std::size_t>(frames), 0.0f);
    const float beatSeconds = secondsPerBeat();
    // A track plays the same pitch for the same length many times over (a bass line, a drum): each such
    // note is synthesised once. The velocity only scales it.
    std::map<std::pair<float, float>, std::vector<float>> voiced;
    for (const SynthTrack& track : tracks) {
        // The key holds only pitch and length, so notes kept from another track would sound with
        // the wrong voice.
        voiced.clear();
        for (const SynthNote& note : track.notes) {
            std::vector<float>& d = voiced[{note.semitone, note.beats}];
            // Looking up a new key inserts an empty vector, which marks a note not synthesised
            // yet.
            if (d.empty()) {
                SynthRecipe r = track.voice;
                const float ratio = std::pow(2.0f, note.semitone / 12.0f);
                r.frequency *= ratio;
                r.endFrequency *= ratio;
                r.duration = std::max(0.01f, note.beats * beatSeconds);
                // The song loops by wrapping samples below, so a note itself must not loop: looped
                // sustained notes get no attack or release.
                r.loop = false;
                r.arpeggio = false;
                r.sampleRate = rate;
                r.volume = 1.0f;
                d = AudioClip::SynthesizeSamples(r);
            }
            const float gain = track.gain * note.velocity;
            // Computed from the absolute beat, not by adding lengths, so rounding errors do not
            // build up along the track.
            const long start = std::lround(static_cast<double>(note.beat) * beatSeconds * rate);
            for (std::size_t i = 0; i < d.size(); ++i) {
                long at = start + static_cast<long>(i);
                if (at >= frames) {
                    if (!loop) break;
                    // In a song of 384000 frames, sample 384010 lands on 10. A note longer than
                    // the whole song wraps repeatedly.
                    at %= frames;
                }
                if (at < 0) continue;
                mix[static_cast<std::size_t>(at)] += d[i] * gain;
            }
        }
    }
    float top = 0.0f;
    for (float s : mix) top = std::max(top, std::fabs(s));
    // Quiet mixes are raised as well as loud ones lowered; a silent one is left alone, as it would
    // divide by zero.
    if (top > 0.0f)
        for (float& s : mix) s *= peak / top;
    return mix;
}

AudioClipPtr SynthSong::RenderLater(std::string name) const {
    const int rate = sampleRate > 0 ? sampleRate : 48000;
    const int frames = FramesOf(*this, rate, name);
    if (frames <= 0) return nullptr;
    // The closure owns a copy of the song, so the original may change or be destroyed before the
    // clip is rendered.
    return AudioClip::Deferred(std::move(name), rate, frames, [song = *this, rate, frames] { return song.Mix(rate, frames); });
}

// Notes are appended to `out` as they are read: what it held stays, and so do the notes read
// before a bad item.
bool ParseNotes(const std::string& text, std::vector<SynthNote>& out, std::string* error) {
    std::istringstream items(text);
    std::string item;
    while (items >> item) {
        float values[4] = {0, 1, 0, 1};
        int count = 0;
        std::size_t from = 0;
        bool bad = false;
        // `from` may equal the size so that a trailing colon, as in "0:1:0:", yields an empty part
        // and is rejected. A fifth part is also read, only to fail the item.
        while (from <= item.size() && count < 5) {
            const std::size_t colon = std::min(item.find(':', from), item.size());
            const std::string part = item.substr(from, colon - from);
            char* end = nullptr;
            const float v = std::strtof(part.c_str(), &end);
            if (part.empty() || end != part.c_str() + part.size() || !std::isfinite(v) || count >= 4) {
                bad = true;
                break;
            }
            values[count++] = v;
            from = colon + 1;
        }
        // Velocity may be left out and stays 1. Semitones may be negative, but a start before beat
        // 0 or a length of zero is refused.
        if (bad || count < 3 || values[0] < 0 || values[1] <= 0) {
            if (error) *error = item;
            return false;
        }
        out.push_back(SynthNote{values[0], values[1], values[2], values[3]});
    }
    return true;
}

}  // namespace engine
