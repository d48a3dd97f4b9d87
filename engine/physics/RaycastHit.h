#pragma once
#include "engine/scene/Transform.h"

namespace engine {

class Collider;

/// Where a ray met a collider.
struct RaycastHit {
    Collider* collider = nullptr;
    /// World-space point on the collider's surface.
    Vec3 point{0.0f};
    /// Unit surface normal at `point`, facing the ray's origin side.
    Vec3 normal{0.0f};
    /// From the ray's origin to `point`.
    float distance = 0.0f;
};

}  // namespace engine
