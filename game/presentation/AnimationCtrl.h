#pragma once
#include <map>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Animation;
}

namespace game {

/// Plays a UI element's enter, idle, selected and quit clips. While a clip that does not loop runs, new
/// requests are dropped (not queued).
class AnimationCtrl final : public engine::Component {
public:
    enum class AniState { none = 0, enter = 1, idle = 2, selected = 3, quit = 4 };

    std::string idleName, enterName, selectName, quitName;

    void Start() override;

    /// Ignored while the object is inactive, the component disabled or a one-shot clip runs; otherwise
    /// takes the state and cross-fades to its clip when the player has it.
    void SetState(AniState newState);
    void PlayEnterAni() { SetState(AniState::enter); }
    void PlayIdleAni() { SetState(AniState::idle); }
    void PlaySelectAni() { SetState(AniState::selected); }
    void PlayQuitAni() { SetState(AniState::quit); }

    bool IsInAnimation() const { return isInAnimation_; }
    AniState state() const { return state_; }

private:
    engine::Routine WaitForClip(float seconds);

    engine::Animation* animation_ = nullptr;
    AniState state_ = AniState::none;
    bool isInAnimation_ = false;
    std::map<AniState, std::string> state2clip_;
};

}  // namespace game
