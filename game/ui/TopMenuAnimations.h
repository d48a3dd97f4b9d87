#pragma once
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Animation;
class AnimationClip;
}  // namespace engine

namespace game {

/// While the top menu shows, plays random idle "rummage" clips on the runner one after another, never
/// the same clip twice in a row, until the run starts.
class TopMenuAnimations final : public engine::Component {
public:
    using Clip = std::shared_ptr<engine::AnimationClip>;

    /// The rummage clips (scene values, two or more).
    std::vector<Clip> idelRummages;
    Clip selectClip;
    int selectIndex = -1;
    /// Seconds left of the clip now playing.
    float animationTime = 0;
    /// The player of the clips; the runner's when not set.
    engine::Animation* Self = nullptr;
    bool isPlay = false;
    std::vector<Clip> possibleClip;

    /// Enables the component, registers the clips with the player and starts the sequence.
    void StartPlayIdleRummagesAnimation();
    /// The sequence ends two steps later, taking its clips off the player.
    void StopPlayIdleRummagesAnimation();
    /// True for a clip other than the one now selected.
    bool Compare(const Clip& clip) const { return clip != selectClip; }
    /// Removes every rummage clip from the player.
    void Clear();
    /// Advances the sequence by one step.
    void Update() override;

    bool isPlaying() const { return isPlay; }

private:
    engine::Routine Sequence();
    engine::Routine animationRoutine_;
    bool hasRoutine_ = false;
    /// The picks' own generator: the menu never changes what the runs draw.
    engine::Random random_{0x1D1E5u};
};

}  // namespace game
