#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace game {

class UIPowerupHelper;

/// The HUD's column of power-up slots at the bottom left: one slot per active power-up, the oldest
/// lowest. Slots are made from `PowerupTemplate` as they are needed (at most one a frame), never
/// destroyed, and parked inactive when not needed.
class UIPowerupHandler final : public engine::Component {
public:
    int _bottomOffset = 60;
    engine::Vec3 _offScreenPosition{0.0f};
    /// Distance from the left edge; only ever decreases (a narrow screen).
    int _leftOffset = 50;
    /// Template path of one slot.
    std::string PowerupTemplate = "Prefabs/HUD/PowerupSlot";

    void Update() override;

    const std::vector<UIPowerupHelper*>& slots() const { return _powerupSlots; }

private:
    std::vector<UIPowerupHelper*> _powerupSlots;
};

}  // namespace game
