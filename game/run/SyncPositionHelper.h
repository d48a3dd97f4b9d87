#pragma once
#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

/// Keeps one object level with another sideways: after the frame's other updates the target takes the
/// source's world x and keeps its own y and z.
class SyncPositionHelper final : public engine::Component {
public:
    /// Set in the scene.
    engine::GameObject* fromObject = nullptr;
    engine::GameObject* toObject = nullptr;

    /// Disables itself when either object is missing; otherwise remembers both.
    void Start() override;
    /// Moves the target; disables itself, with a warning, once either object has been destroyed.
    void LateUpdate() override;

private:
    engine::Transform* from_ = nullptr;
    engine::Transform* to_ = nullptr;
    // The objects are checked by id each frame, so a destroyed one is noticed instead of being read.
    std::uint64_t fromId_ = 0;
    std::uint64_t toId_ = 0;
};

}  // namespace game
