#pragma once
#include <array>
#include <memory>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/presentation/AudioClipInfo.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace game {

class Flypack;
class IPickup;

/// The runner's pickup effects: the coin sound, whose pitch climbs a ladder as coins are taken at rising
/// heights (and a curve as coins are taken in quick succession at one height), and the flashes of coins
/// and power-ups.
class PickupParticles final : public engine::Component {
public:
    /// One flash: the object that flashes, how long, and its scale over the flash (0 to 1).
    struct EffectDetails {
        engine::Transform* target = nullptr;
        float duration = 0.05f;
        engine::AnimationCurve scaleCurve;
    };

    engine::GameObject* CoinEFX = nullptr;
    engine::GameObject* PowerUpEFX = nullptr;
    /// The coin sound; its pitch bounds are rewritten before each play.
    AudioClipInfo CoinPickup;
    AudioClipInfo PowerUpPickup;
    /// Pitch exponent over the count of coins taken at one height in quick succession (/ 48).
    engine::AnimationCurve compressCurve;
    EffectDetails coinEffect;
    EffectDetails powerupEffect;
    /// Height of the reference coin, and the time of the last coin.
    float lastY = 0;
    float lastTime = 0;
    /// Where the run intro puts the coin flash, in the runner's space.
    static inline engine::Vec3 coinEfxOffset{0, 0, 1.2f};
    /// Step of the pitch ladder, and the count of coins taken at one height within 0.02 s of each other.
    int coinStairway = 0;
    int flyCount = 0;
    Flypack* flypack = nullptr;
    /// The ladder's semitones: 12, 13, ... 28.
    std::array<int, 17> slendro{12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};

    /// Makes the default sounds known when the scene names none of its own.
    void Awake() override;
    /// Follows the end of a jetpack flight.
    void Start() override;
    void OnDestroy() override;
    /// A flight ended: the quick-succession count starts again.
    void OnFlypackStop() { flyCount = 0; }
    /// A coin was taken: the pitch ladder, the sound, the coin flash.
    void PickedupCoin(const IPickup& pickup);
    /// A power-up was taken: its sound and flash.
    void PickedupPowerUp();
    /// The power-up flash without sound (the hoverboard's start).
    void PickedupDefaultPowerUp();

    /// A new flash material: a soft additive spot whose "_MainColor" the flash fades from white to black.
    static std::shared_ptr<engine::Material> FlashMaterial();

    /// Coins taken through `PickedupCoin` since the component was made (the check on the run's coin count).
    int coinPickups() const { return coinPickups_; }
    /// The pitch the last coin sound played at.
    float lastCoinPitch() const { return CoinPickup.maxPitch; }

private:
    /// One flash of `details`' target: a random turn, then white to black and the scale curve over the
    /// duration; the renderer is off again at the end.
    engine::Routine Flash(const EffectDetails& details);
    void PlayFlash(const EffectDetails& details);
    engine::Connection flypackStop_;
    int coinPickups_ = 0;
};

}  // namespace game
