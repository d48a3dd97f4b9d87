#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace game {

class SpawnPool;

/// One pooled object (a coin) at its own place, taken when its piece is laid and given back when dropped.
class ObjPlaceholder final : public engine::Component {
public:
    std::string poolName = "Coin";
    engine::Transform* obj = nullptr;
    SpawnPool* pool = nullptr;

    void Awake() override;
    void OnActivate();
    void OnDeactivate();
};

}  // namespace game
