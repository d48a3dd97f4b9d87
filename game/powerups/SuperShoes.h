#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/powerups/CharacterAttachment.h"
#include "game/powerups/IPickup.h"
#include "game/presentation/AudioClipInfo.h"

namespace game {

struct ActiveProp;

/// The super shoes, a timed worn power-up that switches the long-range collector on for its time and
/// counts how long it has run; paused during a jetpack, sprint or spring jump.
class SuperShoes final : public engine::Component, public CharacterAttachment {
public:
    /// The scene's shoes, found on first use; none when the scene has none.
    static SuperShoes* Instance();

    AudioClipInfo powerDownSound;
    std::shared_ptr<ActiveProp> Powerup;
    /// Running time of the current use, seconds.
    float timeActiveInARow = 0;

    static inline engine::Event<void()> OnSupershoesTimeActiveChange;
    engine::Event<void()> OnSwitchToSuperShoes;
    engine::Event<void()> SuperShoesOnStop;

    void Awake() override;
    void OnDestroy() override;

    engine::Routine Begin() override;
    void Reset() override { isPaused = false; }
    bool ShouldPauseInFlypack() const override { return true; }
    const char* LogName() const override { return "super shoes"; }

    void Before();
    void After();
    void StopUse() { isActive = false; }

private:
    static SuperShoes* instance_;
};

/// The super shoes' pickup: the power-up flash, then the shoes are worn.
class SuperShoesPickup final : public IPickup {
public:
    void NotifyPickup(PickupParticles* effects) override;
};

}  // namespace game
