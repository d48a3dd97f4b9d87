#pragma once
#include <glm/common.hpp>

#include "engine/scene/Transform.h"

namespace engine {

/// An axis-aligned box in world space, held as its two corners (`min` <= `max` on every axis).
struct Bounds {
    Vec3 min{0.0f};
    Vec3 max{0.0f};

    static Bounds FromCenterSize(const Vec3& center, const Vec3& size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    Vec3 extents() const { return (max - min) * 0.5f; }

    /// Inside or on the surface.
    bool Contains(const Vec3& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
    /// Sharing at least one point (touching counts).
    bool Intersects(const Bounds& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
               max.z >= o.min.z;
    }
    /// The point of the box nearest to `p` (`p` itself when inside).
    Vec3 ClosestPoint(const Vec3& p) const { return glm::clamp(p, min, max); }
    /// Grows the box to hold `p`.
    void Encapsulate(const Vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    /// Grows the box by `amount` on every side.
    Bounds Expanded(float amount) const { return {min - Vec3(amount), max + Vec3(amount)}; }
};

}  // namespace engine
