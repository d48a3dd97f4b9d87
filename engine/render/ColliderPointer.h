#pragma once
#include "engine/scene/Transform.h"

namespace engine {

class Collider;

/// Turns pointer presses (touches, the mouse) into `PointerReceiver` calls: a press casts a ray from the
/// main camera (`Camera::main`) through the pointer into the physics world, over the layers that camera
/// draws, triggers included; the object of the nearest collider hit takes the press, and the pointer's
/// release goes to that same object. Nothing is cast while no receiver exists.
class ColliderPointer {
public:
    /// Once per frame, after the input is read and before the updates.
    static void ProcessInput();
    /// The nearest collider under a screen point (pixels, origin bottom left) for the main camera; none
    /// when there is no such camera, the point is outside its viewport, or nothing is hit.
    static Collider* Raycast(Vec2 screenPoint);
    /// Forgets the pressed pointers (test set-up).
    static void Reset();
};

}  // namespace engine
