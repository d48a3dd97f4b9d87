#pragma once
#include <memory>

#include "game/powerups/CharacterAttachment.h"
#include "game/presentation/AudioClipInfo.h"

namespace game {

struct ActiveProp;

/// The shield, a worn power-up that takes one obstacle contact (never a fall) and breaks with a crash
/// effect. The collision rules and the death read whether it is active and ask it to stop. It pauses (and
/// its timer stands still) during a jetpack or sprint, and its timer while the hoverboard is active.
class Shield final : public CharacterAttachment {
public:
    /// A revive's shield lasts this long, whatever the owned tier gives.
    static constexpr float kReviveSeconds = 10;

    /// The one shield of the application.
    static Shield* Instance();

    /// The next start is a revive's shield. Cleared whenever a shield ends.
    bool Revive = false;
    /// The break sound; the catalogue's "powerdown" when empty.
    AudioClipInfo powerdownClip;
    /// The timer of the current run of the shield.
    std::shared_ptr<ActiveProp> powerup;

    bool IsActive() const { return isActive; }

    engine::Routine Begin() override;
    void Reset() override { isActive = false; }
    bool ShouldPauseInFlypack() const override { return true; }
    const char* LogName() const override { return "shield"; }

    /// The crash effect and its sound.
    void Explored();
};

}  // namespace game
