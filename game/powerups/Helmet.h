#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "game/powerups/CharacterAttachment.h"

namespace engine {
class GameObject;
}

namespace game {

/// The hoverboard, a worn power-up that absorbs one crash by breaking.
class Helmet final : public CharacterAttachment {
public:
    enum class HelmAbility { None, Jumper, Lowrider, HighSpeed, Speed, DoubleJump, Glider, Teleport, Vanity };

    /// The one hoverboard of the application.
    static Helmet* Instance();

    bool isInCooldown = false;
    bool isAllowed = true;
    /// The active board's HighSpeed or Speed ability is applied.
    bool isHighSpeedHelm = false;
    bool isSpeedHelm = false;

    /// A board starts (its object and abilities); its time ends or it is stopped.
    engine::Event<void(engine::GameObject*, std::vector<HelmAbility>)> OnSwitchToHelmet;
    engine::Event<void()> OnEndHelmet;
    /// The board ends in the air or explodes; it expires on the ground.
    engine::Event<void()> OnJump;
    engine::Event<void()> OnRun;
    /// A Speed or HighSpeed ability starts; the speed abilities are undone.
    engine::Event<void()> OnSpeedStart;
    engine::Event<void()> OnSpeedEnd;
    /// Seconds between the board's explosion and the bounce; its timer outlives the board by this much
    /// plus the cool-down.
    float WaitForParticlesDelay = 0.5f;
};

}  // namespace game
