#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace game {

class SpawnPool;

/// A straight line of pooled objects (coins) along its object's forward, laid from its own position every
/// `objSpacing` while shorter than `length`: taken from the pool when its piece is laid, given back when it
/// is dropped.
class ObjLine final : public engine::Component {
public:
    std::string poolName = "Coin";
    float length = 100;
    float objSpacing = 15;
    std::vector<engine::Transform*> activeObjs;
    SpawnPool* objPool = nullptr;

    /// Looks its pool up and follows its track object.
    void Awake() override;
    /// Lays the line.
    void OnActivate();
    /// Deactivates every held object's track object and gives them all back.
    void RemoveCoins();
    /// Switches every renderer and collider on or below the held objects.
    void ToggleCoinVisibility(bool active);

    /// How many objects a line of this length and spacing holds.
    static int CountFor(float length, float spacing);
};

}  // namespace game
