#pragma once
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Animation;
class Collider;
class Transform;
}  // namespace engine

namespace game {

class CharacterModel;
class CharacterRenderingEffects;

/// Makes the runner look like what the run does: builds the character model and its effects and plays
/// the clip of each action on the model's clip player.
class CharacterRendering final : public engine::Component {
public:
    /// Clip names per runner action; the rendering plays a uniformly random name of a list.
    struct Animations {
        using List = std::vector<std::string>;
        List RUN{"run"};
        List LAND{"landing"};
        List JUMP{"jump", "jump2", "jump_salto"};
        List HANGTIME{"hangtime"};
        List ROLL{"roll"};
        List DODGE_LEFT{"dodgeLeft"};
        List DODGE_RIGHT{"dodgeRight"};
        List TURN_LEFT{"turnLeft"};
        List TURN_RIGHT{"turnRight"};
        List LEAN_LEFT{"runL"};
        List LEAN_RIGHT{"runR"};
        List TURBO_HEADSTART{"dodgeRight"};
        List HIT_TWO{"death_two"};
        List HIT_THREE{"death_three"};
        List HIT_ONE{"death_one"};
        List FALL{"fall"};
        List FALLINTOWATER{"fallIntoWater"};
        List FALLINTOMINE{"fallInMine"};
        List FIRE{"onFire"};
        List HIT_MOVING{"hitMoving"};
        List LEAN_LEFTBACK{"leanLeftBack"};
        List LEAN_RIGHTBACK{"leanRightBack"};
        List RUN_HUA{"run_hua"};
        List RUN_PH{"run_ph"};
        List RUN_SIDE_Left{"run_side_left"};
        List RUN_SIDE_Right{"run_side_right"};
        List GRIND{"run"};
        List GET_ON_BOARD{"run"};
        List GET_ON_CAR{"run"};
        List GET_OUT_CAR{"run"};
        List STUMBLE{"stumble"};
        std::string DEFAULT_HELMET_ANIMATION;
        std::string DEFAULT_TRAMCAR_ANIMATION;

        /// A uniformly random name of the list; the empty text for an empty list.
        static std::string GetRandomAnimationName(const List& names);
    };

    /// The scene's character rendering, looked up on first use and kept until it is destroyed.
    static CharacterRendering* Instance();

    // ---- scene settings ----
    std::string characterModelTemplate;
    std::string characterRenderingEffectsTemplate;
    /// Carries the model; the runner steers by moving its local position.
    engine::Transform* NewPar = nullptr;

    // ---- run-time state ----
    engine::Animation* characterAnimation = nullptr;
    /// The runner's movement collider; a revive enables it.
    engine::Collider* characterController = nullptr;
    Animations animations;
    /// Emission factor last given to the sprint particles.
    float sprintParticleRate = 0;

    void OnDestroy() override;

    /// Called once by the runner's set-up: creates the model under `NewPar` (local position 0) and the
    /// effects object, and builds the clip table.
    void Initialize();
    /// Seconds a roll lasts when the model has no "roll" clip to time it.
    float rollDuration = 0.6f;

    game::CharacterModel* CharacterModel() const { return characterModel_; }
    game::CharacterRenderingEffects* CharacterRenderingEffects() const { return effects_; }

    /// True: cross-fades a single-chain run clip and queues an ordinary run clip after it; false:
    /// cross-fades an ordinary run clip.
    void ChangeToSingleChain(bool isChain);
    /// Sets the sprint particles' emission to rate times their configured rate.
    void SetSprintParticleRate(float rate);

    /// Cross-fades the clip in over `time` seconds.
    void CrossFade(const std::string& clipName, float time = 0.3f);
    /// Starts that cross-fade once the clips now playing have completed.
    void CrossFadeQueued(const std::string& clipName, float time = 0.3f);
    /// The last clip cross-faded in and the one queued after it (empty when none).
    const std::string& currentClip() const { return currentClip_; }
    const std::string& queuedClip() const { return queuedClip_; }

private:
    /// Ends the runner's roll when the roll clip would have ended.
    engine::Routine EndRollAfterClip();
    engine::Connection rollConnection_;
    /// The clip-player hook: hands the request to `characterAnimation` once the engine has clip players;
    /// until then the request is only recorded.
    void ToClipPlayer(const std::string& clipName, float time, bool queued);

    game::CharacterModel* characterModel_ = nullptr;
    game::CharacterRenderingEffects* effects_ = nullptr;
    std::string currentClip_;
    std::string queuedClip_;
    static CharacterRendering* instance_;
};

}  // namespace game
