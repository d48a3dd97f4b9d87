#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthRecipe.h"

namespace engine {

/// One note of a song track: when it starts and how long it lasts, in beats, its pitch in semitones
/// above the track voice's frequency, and its loudness relative to the track's other notes.
struct SynthNote {
    float beat = 0;
    float beats = 1;
    float semitone = 0;
    float velocity = 1;
};

/// A voice (a recipe whose `duration` is replaced by each note's length) and the notes it plays.
struct SynthTrack {
    SynthRecipe voice;
    std::vector<SynthNote> notes;
    /// Level of the track in the mix.
    float gain = 1;
};

/// A short piece of music written on a beat grid (melody, chords, bass, drums as tracks), rendered by
/// `Render` into one mono clip of `beats` beats at `bpm`. In a looping song a note that runs past the end
/// goes on at the start, so the clip repeats without a seam. The mix is scaled so that its peak is `peak`.
struct SynthSong {
    float bpm = 120;
    float beats = 16;
    float peak = 0.5f;
    bool loop = true;
    int sampleRate = 48000;
    std::vector<SynthTrack> tracks;

    float secondsPerBeat() const { return bpm > 0 ? 60.0f / bpm : 0.5f; }
    float seconds() const { return beats * secondsPerBeat(); }

    /// The song as a clip of that name; none (logged) for a song of no length.
    AudioClipPtr Render(std::string name) const;
    /// The same clip, rendered on first use (or by `AudioClip::Render`); none, logged, for a song of no length.
    AudioClipPtr RenderLater(std::string name) const;

private:
    /// The song's `frames` samples at `rate`.
    std::vector<float> Mix(int rate, int frames) const;
};

/// Reads a compact list of notes: items "beat:beats:semitone" or "beat:beats:semitone:velocity" separated
/// by spaces (for example "0:1:0 1:0.5:7"). False, with the bad item in `error`, on anything else.
bool ParseNotes(const std::string& text, std::vector<SynthNote>& out, std::string* error = nullptr);

}  // namespace engine
