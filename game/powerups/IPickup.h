#pragma once
#include "engine/scene/Component.h"

namespace game {

/// Base of every collectable on the track: the runner's collision rules hand a pickup they touch to
/// `NotifyPickup`, whatever else is going on (sprint included).
class IPickup : public engine::Component {
public:
    /// The runner took this pickup.
    virtual void NotifyPickup() = 0;
};

}  // namespace game
