#pragma once
#include "game/powerups/CharacterAttachment.h"

namespace game {

/// The shield, a worn power-up that takes one obstacle contact (never a fall). The collision rules and
/// the death read whether it is active and ask it to stop; its timer and effects come with the worn
/// power-ups.
class Shield final : public CharacterAttachment {
public:
    /// The one shield of the application.
    static Shield* Instance();

    /// The next start is a revive shield.
    bool Revive = false;

    /// Runs until a stop is requested.
    engine::Routine Begin() override;
};

}  // namespace game
