#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

/// How a state combines with the others. `Additive` is accepted and, for now, blends like `Blend`.
enum class AnimationBlendMode { Blend, Additive };

/// One clip as a player plays it: its own time, speed, weight and layer. Owned by an `Animation`.
///
/// `time` is unwrapped: it keeps growing past the clip's end for looping modes (so `normalizedTime`
/// can exceed 1) and is mapped onto the clip only when sampled. An enabled state plays; `Animation`
/// rewinds a state to time 0 when it stops.
class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<AnimationClip> clip);

    const std::string& name() const { return name_; }
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }

    float speed = 1.0f;
    /// Share in the blended pose; within a layer, weights that sum above 1 are scaled down to 1.
    float weight = 0.0f;
    /// Higher layers take their weight first; lower layers get what remains.
    int layer = 0;
    bool enabled = false;
    /// Seconds (unwrapped, see above).
    double time = 0.0;
    /// Starts as the clip's wrap mode.
    WrapMode wrapMode;
    AnimationBlendMode blendMode = AnimationBlendMode::Blend;

    /// The clip's length in seconds.
    float length() const { return clip_->length(); }
    /// time / length (0 for a clip of no length).
    float normalizedTime() const;
    void SetNormalizedTime(float normalized);
    /// The mode in force: `Default` and `Clamp` read as `Once`.
    WrapMode EffectiveWrapMode() const;
    /// The time within the clip that `time` maps to under the wrap mode.
    float ClipTime() const;

private:
    friend class Animation;
    std::string name_;
    std::shared_ptr<AnimationClip> clip_;
    // Weight fade in progress (cross-fades, blends).
    bool fading_ = false;
    bool stopAfterFade_ = false;
    float fadeFrom_ = 0, fadeTo_ = 0, fadeLength_ = 0, fadeElapsed_ = 0;
    std::uint64_t playId_ = 0;  // changes each time the state starts playing
    std::vector<AnimationClip::TrackMemo> memos_;  // one per clip track, grown when the clip gains tracks
};

}  // namespace engine
