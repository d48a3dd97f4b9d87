#pragma once
#include <memory>

#include "game/powerups/CharacterAttachment.h"
#include "game/presentation/AudioClipInfo.h"

namespace game {

struct ActiveProp;

/// The double score, a worn power-up: while it lasts the profile doubles its score multiplier. It keeps
/// running through a jetpack or sprint.
class DoubleScoreMultiplier final : public CharacterAttachment {
public:
    static DoubleScoreMultiplier* Instance();

    std::shared_ptr<ActiveProp> Powerup;
    AudioClipInfo powerDownSound;
    /// The fraction of the duration still left.
    float ratio = 0;

    engine::Routine Begin() override;
    /// The multiplier back to normal at once.
    void Reset() override;
    const char* LogName() const override { return "double score"; }

    void Before();
    void After();
};

}  // namespace game
