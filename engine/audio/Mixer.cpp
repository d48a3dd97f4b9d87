/*
 * Render and Advance both end in Mix, which reads the listener once, then walks the list of
 * sounding sources. Each source's position and volume become a left and a right gain, and its main
 * voice and one-shots run through MixVoice with them. Voices add to the buffer, so Render has to
 * zero it first; without a buffer the same path only moves positions on. Sources left with no
 * voice drop off the list.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// How far a source fully to one side leaves the other ear: 1 would silence it completely.
constexpr float kPanDepth = 0.7f;

// Linear falls from 1 at the minimum distance to 0 at the maximum: with 1 and 11, a distance of 6
// gives 0.5. When both are equal the two early returns catch every distance, so nothing is divided
// by zero. Otherwise the gain is ref / d: with 1 and 10, a distance of 4 gives 0.25, and beyond 10
// it stays at 0.1 instead of reaching silence.
float DistanceGain(const AudioSource& s, float d) {
    const float lo = std::max(0.0f, s.minDistance);
    const float hi = std::max(lo, s.maxDistance);
    if (s.rolloffMode == AudioRolloffMode::Linear) {
        if (d <= lo) return 1.0f;
        if (d >= hi) return 0.0f;
        return 1.0f - (d - lo) / (hi - lo);
    }
    const float ref = std::max(lo, 1e-3f);
    return ref / std::clamp(d, ref, std::max(hi, ref));
}

// Adds one voice to the output, reading between clip frames by linear interpolation. The position
// is returned through `pos`; a clip that ends early leaves it at or past `n`, which MixVoice takes
// as the end.
template <int Channels>
void MixFrames(const float* data, int n, bool loop, double& pos, double step, float* out, int frames, float l0,
               float r0, float dl, float dr) {
    for (int i = 0; i < frames; ++i) {
        if (pos >= n) {
            if (!loop) return;
            pos = std::fmod(pos, static_cast<double>(n));
        }
        const int idx = static_cast<int>(pos);
        const float frac = static_cast<float>(pos - idx);
        // The last frame blends into the first when looping; otherwise it blends with itself,
        // which avoids reading past the data.
        const int next = idx + 1 < n ? idx + 1 : (loop ? 0 : idx);
        const float gl = l0 + dl * static_cast<float>(i), gr = r0 + dr * static_cast<float>(i);
        const float* a = data + static_cast<std::ptrdiff_t>(idx) * Channels;
        const float* b = data + static_cast<std::ptrdiff_t>(next) * Channels;
        if constexpr (Channels == 1) {
            const float s = a[0] + (b[0] - a[0]) * frac;
            out[0] += s * gl;
            out[1] += s * gr;
        } else {
            out[0] += (a[0] + (b[0] - a[0]) * frac) * gl;
            out[1] += (a[1] + (b[1] - a[1]) * frac) * gr;
        }
        out += 2;
        pos += step;
    }
}

// Mixes (or, with no output, only advances) one voice; false once it has played its last frame.
bool MixVoice(AudioSource::Voice& v, float* out, int frames, double pitch, float left, float right, bool loop) {
    const AudioClip& c = *v.clip;
    const int n = c.samples();
    if (n == 0) return false;
    // Clip frames per output frame: a 24000 Hz clip at pitch 1 advances by 0.5. A negative pitch
    // holds the position still.
    const double step = std::max(0.0, pitch) * c.frequency() / Mixer::kSampleRate;
    // Gains ramp from the previous block's values to the new ones, since a jump between blocks
    // would click. A voice's first block has nothing to ramp from and starts at its target.
    const float l0 = v.hasGain ? v.lastLeft : left, r0 = v.hasGain ? v.lastRight : right;
    v.lastLeft = left;
    v.lastRight = right;
    v.hasGain = true;
    double pos = v.position;
    if (out) {
        const float dl = (left - l0) / static_cast<float>(frames), dr = (right - r0) / static_cast<float>(frames);
        if (c.channels() == 1)
            MixFrames<1>(c.data().data(), n, loop, pos, step, out, frames, l0, r0, dl, dr);
        else
            MixFrames<2>(c.data().data(), n, loop, pos, step, out, frames, l0, r0, dl, dr);
    } else {
        pos += step * frames;
    }
    if (pos >= n) {
        if (!loop) return false;
        pos = std::fmod(pos, static_cast<double>(n));
    }
    v.position = pos;
    return true;
}

}  // namespace

void Mixer::Render(float* out, int frames) {
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * kChannels, 0.0f);
    if (frames > 0) Mix(out, frames);
}

void Mixer::Advance(int frames) {
    if (frames > 0) Mix(nullptr, frames);
}

void Mixer::SetHeard(bool heard) {
    // Only a change is counted, so repeated calls, or the destructor after an explicit false,
    // leave the shared count right.
    if (heard == heard_) return;
    heard_ = heard;
    heardCount_ += heard ? 1 : -1;
}

void Mixer::Mix(float* out, int frames) {
    Vec3 ears(0.0f), right(1.0f, 0.0f, 0.0f);
    if (AudioListener* l = AudioListener::Active()) {
        ears = l->transform().position();
        right = l->transform().right();
    }
    const float master = std::max(0.0f, AudioListener::volume);

    auto mixSource = [&](AudioSource& s) {
        if (s.mainPlaying_) s.cueSet_ = false;  // a seek of a playing source is no cue for a later Play
        // A paused or disabled source keeps its voices and positions, and so its place in the
        // list.
        if (!s.isActiveAndEnabled() || s.paused_) return;
        // Assigning another clip to a playing source ends the old voice, whose position belongs to
        // the old clip.
        if (s.mainPlaying_ && s.main_.clip != s.clip) {
            s.mainPlaying_ = false;
            s.main_ = {};
        }
        if (!s.mainPlaying_ && s.oneShots_.empty()) return;

        const float spatial = std::clamp(s.spatialBlend, 0.0f, 1.0f);
        float distanceGain = 1.0f, pan = 0.0f;
        if (spatial > 0.0f) {
            const Vec3 toSource = s.transform().position() - ears;
            const float d = glm::length(toSource);
            distanceGain = DistanceGain(s, d);
            // A source directly to the right at full blend gives a pan of 0.7, so the left ear
            // keeps 0.3 of the gain. Too close to the ears there is no direction to divide out,
            // and the pan stays centred.
            if (d > 1e-4f) pan = glm::dot(toSource / d, right) * spatial * kPanDepth;
        }
        // A muted source still goes through MixVoice at zero gain, so it keeps its time. Blend 0.5
        // with distance gain 0.2 gives 0.6.
        const float gain =
            s.mute ? 0.0f : std::max(0.0f, s.volume) * master * (1.0f - spatial + spatial * distanceGain);
        const float left = gain * (1.0f - std::max(0.0f, pan));
        const float rightGain = gain * (1.0f - std::max(0.0f, -pan));

        AudioLowPassFilter* filter = nullptr;
        if (out && !s.bypassEffects)
            if (auto* f = s.GetComponent<AudioLowPassFilter>(); f && f->enabled()) filter = f;
        float* target = out;
        if (filter) {
            // The filter must process this source alone, so its voices are gathered in a zeroed
            // scratch buffer and added to the mix afterwards.
            scratch_.assign(static_cast<std::size_t>(frames) * kChannels, 0.0f);
            target = scratch_.data();
        }

        if (s.mainPlaying_ && !MixVoice(s.main_, target, frames, s.pitch, left, rightGain, s.loop)) {
            s.mainPlaying_ = false;
            s.main_ = {};
        }
        std::erase_if(s.oneShots_, [&](AudioSource::Voice& v) {
            return !MixVoice(v, target, frames, s.pitch, left * v.scale, rightGain * v.scale, false);
        });

        if (filter) {
            filter->Process(target, frames, kSampleRate);
            for (std::size_t i = 0; i < scratch_.size(); ++i) out[i] += scratch_[i];
        }
    };

    // Mixing runs no game code: the list holds still while it is walked, and sources gone silent leave it.
    std::vector<AudioSource*>& sounding = AudioSource::Sounding();
    // Compacts the list in place: `kept` never passes the element being read, so no unread entry
    // is overwritten.
    std::size_t kept = 0;
    for (AudioSource* s : sounding) {
        mixSource(*s);
        if (s->mainPlaying_ || !s->oneShots_.empty())
            sounding[kept++] = s;
        else
            s->sounding_ = false;
    }
    sounding.resize(kept);
}

}  // namespace engine
