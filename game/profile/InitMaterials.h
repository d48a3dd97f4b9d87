#pragma once
#include "engine/scene/Component.h"

namespace game {

/// Switches the renderers of its object and all descendants (inactive ones included) over to the scene's
/// material copies (`InitAssets::NotifyInitMaterials`) on its first frame.
class InitMaterials final : public engine::Component {
public:
    void Start() override;
};

}  // namespace game
