#pragma once
#include "game/powerups/CharacterAttachment.h"

namespace game {

/// The hoverboard, a worn power-up that absorbs one crash by breaking.
class Helmet final : public CharacterAttachment {
public:
    enum class HelmAbility { None, Jumper, Lowrider, HighSpeed, Speed, DoubleJump, Glider, Teleport, Vanity };

    /// The one hoverboard of the application.
    static Helmet* Instance();

    bool isInCooldown = false;
    bool isAllowed = true;
    /// Seconds between the board's explosion and the bounce; its timer outlives the board by this much
    /// plus the cool-down.
    float WaitForParticlesDelay = 0.5f;
};

}  // namespace game
