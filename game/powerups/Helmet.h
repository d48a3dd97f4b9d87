#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/powerups/CharacterAttachment.h"
#include "game/presentation/AudioClipInfo.h"
#include "game/progression/Helmets.h"

namespace engine {
class GameObject;
}

namespace game {

struct ActiveProp;

/// The hoverboard, a worn power-up started from the player's stock: while it lasts a crash breaks the
/// board instead of ending the run (the road just ahead is cleared and the runner bounces on), and the
/// board's sets give it abilities (long-range coins, a lower body, a faster speed set, wing and thruster
/// looks). A board that ends, however it ends, takes its abilities with it. After a crash the next board
/// waits for the cool-down that the board's timer counts on past zero.
class Helmet final : public CharacterAttachment {
public:
    enum class HelmAbility { None, Jumper, Lowrider, HighSpeed, Speed, DoubleJump, Glider, Teleport, Vanity };

    /// One board type's model and its sets: set 0 is the board's own, sets 1 and 2 belong to its themes in
    /// the slots `First` and `Second`.
    struct HelmetSelection {
        struct CustomSet {
            HelmAbility ability = HelmAbility::None;
            /// Templates of an add-on model and of the run's effect model (empty: none).
            std::string modelPrefab;
            std::string VanityFxPrefab;
            std::string VanityMenuFxPrefab;
            /// The board's own set may stay while this theme is active.
            bool useDefaultmodel = true;
            bool useSuperShoes = true;
        };
        Helmets::HelmType helmType = Helmets::HelmType::normal;
        std::string helmetPrefab;
        std::vector<CustomSet> customSets;
    };
    using CustomSet = HelmetSelection::CustomSet;

    /// The one hoverboard of the application.
    static Helmet* Instance();

    Helmet();

    // ---- tuning ----
    /// One entry per board type; `SetSelector` rebuilds the lookups from it.
    std::vector<HelmetSelection> HelmetSelector;
    AudioClipInfo powerDownSound;
    AudioClipInfo CrashSound;
    AudioClipInfo StartSound;
    /// Distance (at level speed) the crash sequence waits after the bounce, and the distance ahead cleared
    /// of obstacles, both scaled by the speed.
    float slowMotionDistance = 90;
    float RemoveObstaclesDistance = 250;
    /// Seconds between the board's explosion and the bounce; its timer outlives the board by this much
    /// plus the cool-down.
    float WaitForParticlesDelay = 0.5f;

    // ---- state ----
    bool isInCooldown = false;
    /// Boards may be started at all (the tutorial's hints decide).
    bool isAllowed = true;
    bool isJumper = false, isLowrider = false, isHighSpeedHelm = false, isSpeedHelm = false, isDoubleJump = false,
         isGlider = false, isTeleporter = false, isVanity = false;
    /// The current board's timer entry and model.
    std::shared_ptr<ActiveProp> Powerup;
    engine::GameObject* helm = nullptr;

    /// A board starts (its object and abilities); its time ends or it is stopped.
    engine::Event<void(engine::GameObject*, std::vector<HelmAbility>)> OnSwitchToHelmet;
    engine::Event<void()> OnEndHelmet;
    /// The board ends in the air or explodes; it expires on the ground.
    engine::Event<void()> OnJump;
    engine::Event<void()> OnRun;
    /// A Speed or HighSpeed ability starts; the speed abilities are undone.
    engine::Event<void()> OnSpeedStart;
    engine::Event<void()> OnSpeedEnd;

    // ---- the attachment ----
    engine::Routine Begin() override;
    /// A jetpack, sprint or spring jump starts: the board is hidden and a hot-rod's speed set switched off.
    /// The routine keeps being stepped (its timer stands still meanwhile).
    void Pause() override;
    void Resume() override;
    /// A board started again while one runs: immune again, capsules on, board shown.
    void Reset() override;
    bool ShouldPauseInFlypack() const override { return true; }
    const char* LogName() const override { return "hoverboard"; }

    /// Replaces the selector (content or a test's own); a type listed twice is an error and keeps the
    /// first entry.
    void SetSelector(std::vector<HelmetSelection> selector);
    /// The sets of a type; none when the type has no entry.
    const std::vector<CustomSet>* GetCustomSets(Helmets::HelmType type) const;
    /// The template of the equipped board; empty when it has no entry.
    std::string GetHelmet() const;
    static Helmets::HelmType GetCurrentEquippedHelmet();
    std::string GetCustomModel(Helmets::HelmType type, int set) const;

    /// Applies the sets of the equipped board (its own and its active themes') and answers the abilities
    /// applied, in set order; `ResetAbilitys` undoes every ability mark and effect.
    std::vector<HelmAbility> SetupAbilitys(engine::GameObject* board);
    void ResetAbilitys();
    void ResetCooldown();

    bool IsJumper() const { return isJumper; }
    bool IsLowrider() const { return isLowrider; }
    bool IsHighSpeedHelm() const { return isHighSpeedHelm; }
    bool IsSpeedHelm() const { return isSpeedHelm; }
    bool IsDoubleJump() const { return isDoubleJump; }
    bool IsGlider() const { return isGlider; }
    bool IsTeleporter() const { return isTeleporter; }
    bool IsVanity() const { return isVanity; }
    bool IsVTol() const { return false; }

    /// The steps of the routine.
    void Prepare();
    void End();
    void DontStopUntil();
    void IfExplose();
    void PlayCrashSound();

    /// The boards of the game, one per type, and their ability sets.
    static std::vector<HelmetSelection> DefaultSelector();

private:
    void DestroyHelm();

    std::map<Helmets::HelmType, std::string> helmetThatMatchHelmType_;
    std::map<Helmets::HelmType, std::vector<CustomSet>> HelmtypeCustomSets_;
};

}  // namespace game
