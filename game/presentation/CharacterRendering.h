#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/powerups/Helmet.h"
#include "game/presentation/HelmetClipSet.h"
#include "game/presentation/RunEventClips.h"

namespace engine {
class Animation;
class AnimationClip;
class Collider;
class GameObject;
class Material;
class Transform;
}  // namespace engine

namespace game {

class Character;
class CharacterModel;
class CharacterRenderingEffects;
class Flypack;
class Game;
class HelmetRendering;
class PaticlesHelper;
class Revive;
class Sprint;
class TrackPiece;
class TramcarRendering;

/// Makes the runner look like what the run does: builds the character model and its effects, keeps the
/// table of clip names per action and answers the run's events by cross-fading, queueing or playing
/// clips on the model's clip player (`RunEventClips` says which). While a board or a mine cart is bound,
/// every clip change is mirrored onto its own clip player.
///
/// Split by concern: set-up and clip operations (CharacterRendering.cpp), the run-event handlers
/// (CharacterRenderingEvents.cpp), the clip sets of the rides and the sprint flash
/// (CharacterRenderingModes.cpp).
class CharacterRendering final : public engine::Component {
public:
    using Clip = std::shared_ptr<engine::AnimationClip>;
    using Clips = std::vector<Clip>;

    /// Clip names per runner action; a handler plays a uniformly random name of a list.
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

        /// The list of a table entry (the one-name list {"introRun"} and an empty list for the others).
        const List& Get(ClipList list) const;
        List& Get(ClipList list);
        /// A uniformly random name of the list, drawn from `random`; the empty text for an empty list.
        static std::string GetRandomAnimationName(const List& names, engine::Random& random);
        /// A jump and hang-time pair of the same index (the shorter list's length bounds the index; unequal
        /// lengths are logged as a warning).
        static std::pair<std::string, std::string> GetRandomHoverJumps(const List& helmetJump, const List& helmetHangtime,
                                                                       engine::Random& random);
    };

    /// The running clip lists (scene values), in the table's order of use.
    struct AnimationClipLists {
        Clips run, jump, hangtime, landing, dodgeLeft, dodgeRight, turnLeft, turnRight, slopeLeft, slopeRight, roll,
            fall, fallIntoWater, fallInMine, fire, hitOne, hitThree, hitTwo, hitMoving, runHua, runPh, runSideLeft,
            runSideRight, stumble;
    };
    /// The jetpack's clip lists (scene values).
    struct JetpackClips {
        Clips run, dodgeLeft, dodgeRight, turnLeft, turnRight;
    };

    CharacterRendering();
    ~CharacterRendering() override;

    /// The scene's character rendering, looked up on first use and kept until it is destroyed.
    static CharacterRendering* Instance();

    // ---- scene settings ----
    AnimationClipLists defaultAnimations;
    JetpackClips jetpackAnimations;
    /// Clips the model's player must hold besides the lists ("introRun").
    Clips extraClips;
    std::string characterModelTemplate;
    std::string characterRenderingEffectsTemplate;
    /// Carries the model; the runner steers by moving its local position.
    engine::Transform* NewPar = nullptr;
    /// The particle groups of the sprint and of the slide stretch (none when the scene has none).
    PaticlesHelper* sprintParticle = nullptr;
    PaticlesHelper* huaParticle = nullptr;
    /// The board clip lists that stand in for the empty lists of a board.
    HelmetAbilityAnimationList defaultHelmetAnimationList;
    /// The renderer of a board model that has none.
    HelmetRendering* defaultHelmetRendering = nullptr;
    /// The sprint flash's material and speed.
    std::shared_ptr<engine::Material> flashMat;
    float flashSpeed = 6;

    // ---- run-time state ----
    engine::Animation* characterAnimation = nullptr;
    engine::Animation* wingAnimation = nullptr;
    /// The runner's movement collider; a revive enables it.
    engine::Collider* characterController = nullptr;
    Animations animations;
    std::vector<std::string> addedAnimClipsNames;
    engine::Animation* helmetAnimation = nullptr;
    HelmetRendering* helmetRendering = nullptr;
    engine::GameObject* currentHelmet = nullptr;
    std::vector<Helmet::HelmAbility> currentHelmAbilities;
    std::vector<std::shared_ptr<engine::Material>> currentCustomHelmetModelMaterials;
    engine::Animation* tramcarAnimation = nullptr;
    TramcarRendering* tramcarRendering = nullptr;
    std::string hangtimeAnimation;
    std::string jumpAnimation;
    bool isRolling = false;
    bool isFlashing = false;
    /// Emission factor last given to the sprint particles.
    float sprintParticleRate = 0;
    /// Raised when the component starts, with the model's board mount.
    engine::Event<void(engine::GameObject*)> CharacterModelInitialized;

    void Start() override;
    void OnDestroy() override;

    /// Called once by the runner's set-up: creates the model under `NewPar` (local position 0) and the
    /// effects object, builds the clip table and subscribes the handlers.
    void Initialize();

    game::CharacterModel* CharacterModel() const { return characterModel_; }
    game::CharacterRenderingEffects* CharacterRenderingEffects() const { return effects_; }
    /// Seconds the roll clip lasts (the model's "roll" clip, else 0.6).
    float rollDuration() const;

    // ---- clip operations (mirrored onto a bound cart) ----
    void CrossFade(const std::string& clipName, float time = 0.3f);
    void CrossFadeQueued(const std::string& clipName, float time = 0.3f);
    void Play(const std::string& clipName);
    void PlayQueued(const std::string& clipName);
    void Stop();
    void StopByName(const std::string& clipName);
    void SetSpeed(const std::string& clipName, float speed);
    /// The name when the bound board (cart) has a clip of it, else its default clip's name.
    std::string GetHelmetAnimationName(const std::string& animationName) const;
    std::string GetTramcarAnimationName(const std::string& animationName) const;
    /// The clips' names in order; each clip not yet added goes onto the player under its own name.
    std::vector<std::string> InitializeClips(const Clips& clips);
    /// A random name of a table list.
    std::string Random(ClipList list);
    /// Starts the steps of an event's row (board mirror included).
    void Show(RunEvent event, float eventFade = 0);

    // ---- handlers of the run's events (CharacterRenderingEvents.cpp) ----
    void OnChangeTrack(int direction);
    void OnJump();
    void OnLanding();
    void OnHangtime();
    void OnRoll();
    void OnStumble(int stumbleType, int horizontalHit, int verticalHit, const std::string& colliderName);
    void OnDeath(int deathType, const std::string& colliderName);
    void OnRunHua(bool isEnter);
    void OnRunSide(bool isEnter, int directionNum);
    void OnIntroRun();
    void OnRun();
    void OnRevive();
    void OnTurn(bool turnLeft);
    void OnWillTurnNextSegment(TrackPiece* piece, int segment);
    void OnDoTurnEnd(TrackPiece* piece, int segment);
    void OnStageMenuSequence();
    void HandleOnTurboHeadstart();
    /// True: the single-chain run with an ordinary run queued after it; false: an ordinary run.
    void ChangeToSingleChain(bool isChain);
    /// Ends the roll: clears `isRolling` and lets the runner stand up.
    void EndRollAnim();

    // ---- clip sets of the rides and the sprint flash (CharacterRenderingModes.cpp) ----
    void OnSwitchToRunning();
    void OnSwitchToFlypack(bool isHeadStart);
    void FlypackOnStop();
    void OnSwitchToHelmet(engine::GameObject* helmet, const std::vector<Helmet::HelmAbility>& abilities);
    void ToggleCustomHelmet(engine::GameObject* newHelmet, const std::vector<Helmet::HelmAbility>& abilities);
    /// Seconds the cart waits before the runner is in it (0 or less: no wait).
    float OnEnterTramcar(engine::GameObject* tramcar);
    float OnSwitchToTramcar(engine::GameObject* tramcar);
    void ToggleCustomTramcar(engine::GameObject* tramcar);
    void OnExitTramcar();
    void CloseTramcar();
    void OnSlop(float x);
    void OnSprintStart();
    void OnSprintEnd();
    /// Sets the sprint particles' emission to rate times their configured rate.
    void SetSprintParticleRate(float rate);
    void ResetCharacter();
    /// The grey level the sprint flash shows at flash time t (0 to 0.55, back and forth).
    static float FlashGrey(float t);

private:
    void Subscribe();
    void BindRunning();
    engine::Routine RollRoutine(std::string rollClip);
    engine::Routine FlashRoutine();
    engine::Routine SlideFromHit(engine::Vec3 from, engine::Vec3 camera);
    void StartStep(const ClipStep& step, bool queued, float eventFade, bool mirrorBoard);
    bool BoardActive() const;
    bool CartBound() const;
    bool BoardAttachmentActive() const;

    game::CharacterModel* characterModel_ = nullptr;
    game::CharacterRenderingEffects* effects_ = nullptr;
    Game* game_ = nullptr;
    Character* character_ = nullptr;
    Flypack* flypack_ = nullptr;
    Sprint* sprint_ = nullptr;
    Revive* revive_ = nullptr;
    bool initialized_ = false;
    /// The clip choices' own generator: what the runner shows never changes what the run draws.
    engine::Random random_{0x5EED0CA7u};
    engine::ConnectionSet connections_;
    static CharacterRendering* instance_;
};

}  // namespace game
