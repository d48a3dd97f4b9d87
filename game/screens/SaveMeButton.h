#pragma once
#include "engine/scene/Component.h"

namespace game {

/// The accept buttons of the revive offer.
class SaveMeButton final : public engine::Component {
public:
    /// Completes a paid or watched revive: shows the pause button again, starts the revive sequence,
    /// counts the revive, closes the offer, clears the purchase flags and reports the revive achievements.
    static void ReviveGameSuc();
};

}  // namespace game
