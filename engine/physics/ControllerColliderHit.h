#pragma once
#include "engine/scene/Transform.h"

namespace engine {

class CharacterController;
class Collider;

/// One solid collider touched by a `CharacterController::Move`, handed to `OnControllerColliderHit`.
struct ControllerColliderHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    /// World-space point of the collider's surface touched.
    Vec3 point{0.0f};
    /// Unit normal of that surface, pointing towards the controller.
    Vec3 normal{0.0f};
    /// Unit direction of the whole requested move (zero for a move of length zero).
    Vec3 moveDirection{0.0f};
    /// Distance the controller had travelled in this move when it touched the collider.
    float moveLength = 0.0f;
};

}  // namespace engine
