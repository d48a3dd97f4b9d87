/*
 * Keeps the playback state that the mixer reads: `Play` and `PlayOneShot` fill voices and put the
 * source in the `Sounding` list. `Stop` empties the voices but leaves the source listed, and the
 * destructor takes it out so that no dangling pointer remains.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
constexpr std::size_t kMaxOneShots = 16;
}

std::vector<AudioSource*>& AudioSource::Sounding() {
    static std::vector<AudioSource*> sources;
    return sources;
}

AudioSource::AudioSource() {
    static std::uint64_t made = 0;
    serial_ = ++made;
}

AudioSource::~AudioSource() {
    if (sounding_) std::erase(Sounding(), this);
}

void AudioSource::MarkSounding() {
    if (sounding_) return;
    // In creation order: the mixer adds the sources up in that order, every time.
    std::vector<AudioSource*>& list = Sounding();
    // Serials grow with each construction, so with 2 and 7 listed, 5 goes between them whatever
    // order they were played in.
    list.insert(std::upper_bound(list.begin(), list.end(), serial_,
                                 [](std::uint64_t serial, const AudioSource* s) { return serial < s->serial_; }),
                this);
    sounding_ = true;
}

void AudioSource::Play() {
    if (!clip) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource: cannot play a disabled audio source", &gameObject());
        return;
    }
    // The cue is clamped again because `clip` may have changed since it was set: cue 9000 on a
    // 4000-frame clip starts at 4000.
    const double start = cueSet_ ? std::clamp(cue_, 0.0, static_cast<double>(clip->samples())) : 0.0;
    main_ = Voice{clip, start, 1.0f};
    cue_ = 0;
    cueSet_ = false;
    mainPlaying_ = true;
    paused_ = false;
    MarkSounding();
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    if (!oneShot) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource: cannot play a disabled audio source", &gameObject());
        return;
    }
    // New voices are appended, so the front one is the oldest.
    if (oneShots_.size() >= kMaxOneShots) oneShots_.erase(oneShots_.begin());
    oneShots_.push_back(Voice{std::move(oneShot), 0.0, volumeScale});
    MarkSounding();
}

void AudioSource::Stop() {
    mainPlaying_ = false;
    paused_ = false;
    main_ = Voice{};
    cue_ = 0;
    cueSet_ = false;
    oneShots_.clear();
}

void AudioSource::Pause() { paused_ = true; }

void AudioSource::UnPause() { paused_ = false; }

bool AudioSource::isPlaying() const { return !paused_ && (mainPlaying_ || !oneShots_.empty()); }

int AudioSource::timeSamples() const {
    const double frames = mainPlaying_ ? main_.position : cue_;
    return static_cast<int>(frames);
}

void AudioSource::SetTimeSamples(int samples) {
    // The playing voice holds its own clip, which can differ from `clip` after a reassignment; the
    // position must fit the one sounding.
    const AudioClip* c = mainPlaying_ ? main_.clip.get() : clip.get();
    const double frames = c ? std::clamp<double>(samples, 0.0, c->samples()) : 0.0;
    // A playing voice jumps at once, and the cue is stored too, so that a `Play` straight
    // afterwards starts there instead of at 0.
    if (mainPlaying_) main_.position = frames;
    cue_ = frames;
    cueSet_ = true;
}

float AudioSource::time() const {
    const AudioClip* c = mainPlaying_ ? main_.clip.get() : clip.get();
    if (!c) return 0.0f;
    return static_cast<float>((mainPlaying_ ? main_.position : cue_) / c->frequency());
}

void AudioSource::SetTime(float seconds) {
    const AudioClip* c = mainPlaying_ ? main_.clip.get() : clip.get();
    if (!c) return;
    SetTimeSamples(static_cast<int>(std::lround(static_cast<double>(seconds) * c->frequency())));
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
