#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// How a 3D source fades with its distance d to the listener.
enum class AudioRolloffMode {
    /// Gain minDistance / d, for d clamped to [minDistance, maxDistance] (no further fall beyond max).
    Logarithmic,
    /// Gain 1 up to minDistance, falling in a straight line to 0 at maxDistance and beyond.
    Linear,
};

/// A sound emitter on a scene object, mixed by `Mixer`.
///
/// Rules:
///  - `Play` (re)starts `clip` from its start, or from the position set with `SetTime` /
///    `SetTimeSamples` since the last Play or Stop (on a playing source, only a position set since the
///    last mix counts, so "set the position, then Play" works either way round). `Stop` ends the clip and
///    the one-shots and rewinds.
///    `Pause` holds it and its one-shots; `UnPause` resumes them. Assigning another `clip` while it plays
///    stops the playing clip at the next mix.
///  - `isPlaying` is true while the clip or any one-shot sounds (false while paused); a clip without
///    `loop` ends by itself, and a one-shot always does.
///  - Gain = volume × one-shot scale × `AudioListener::volume` × (1 − spatialBlend + spatialBlend ×
///    distance gain). Volumes above 1 amplify. A pitch of p plays p times faster and higher (linear
///    resampling); pitches below 0 count as 0. Gain changes glide over one mix block to avoid clicks.
///  - 3D sources (spatialBlend above 0) also pan by the side of the listener they are on.
///  - `dopplerLevel` is kept for callers but has no effect: there is no Doppler shift.
///  - An enabled `AudioLowPassFilter` on the same object filters this source unless `bypassEffects`.
///  - Becoming enabled with `playOnAwake` and a clip plays it; becoming disabled stops it. Playing a
///    source that is not active and enabled does nothing (with a warning).
/// Main thread only: the mixer reads sources when the audio device renders in its `Update`.
class AudioSource final : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    /// What `Play` plays.
    AudioClipPtr clip;
    /// Gain of the source; 0 is silent, above 1 amplifies.
    float volume = 1.0f;
    /// Playback rate and pitch factor; 2 is an octave up at twice the speed.
    float pitch = 1.0f;
    /// Read live: clearing it lets the current pass be the last.
    bool loop = false;
    bool playOnAwake = true;
    /// Silences the source while it keeps playing.
    bool mute = false;
    /// 0: plain 2D sound; 1: fully positioned in 3D; between: a mix of both.
    float spatialBlend = 0.0f;
    /// Distances (scene units) that shape the roll-off, see `AudioRolloffMode`.
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    /// Kept for callers; there is no Doppler shift.
    float dopplerLevel = 1.0f;
    /// Skips the object's `AudioLowPassFilter`.
    bool bypassEffects = false;

    void Play();
    /// Plays a clip once on top of whatever the source plays, at volume × volumeScale, sharing the
    /// source's pitch and position. At most 16 one-shots sound at once per source (the oldest gives way).
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    bool isPaused() const { return paused_; }

    /// Playback position of `clip` in seconds (0 when stopped, unless a start position was set).
    float time() const;
    void SetTime(float seconds);
    /// Playback position of `clip` in its own sample frames.
    int timeSamples() const;
    void SetTimeSamples(int samples);

    void OnEnable() override;
    void OnDisable() override;

    /// Playback state of one sounding clip, advanced by the mixer.
    struct Voice {
        AudioClipPtr clip;
        double position = 0;  ///< In clip frames.
        float scale = 1;      ///< One-shot volume scale.
        float lastLeft = 0, lastRight = 0;
        bool hasGain = false;
    };

private:
    friend class Mixer;
    /// The sources that played a clip or a one-shot since the mixer last found them silent, in creation
    /// order; the mixer reads only these, and drops those that have gone silent.
    static std::vector<AudioSource*>& Sounding();
    void MarkSounding();

    Voice main_;
    bool mainPlaying_ = false;
    bool paused_ = false;
    double cue_ = 0;  // start position of the next Play, in frames
    bool cueSet_ = false;
    std::vector<Voice> oneShots_;
    std::uint64_t serial_ = 0;
    bool sounding_ = false;  // listed in Sounding()
};

}  // namespace engine
