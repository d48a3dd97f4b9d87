#pragma once
#include <cstdint>
#include <glm/mat3x3.hpp>

#include "engine/physics/Bounds.h"

namespace engine {

/// The world-space geometry of one collider, as a core with a rounding radius: a sphere is a point
/// core, a capsule a segment core (both rounded by `radius`), a box an oriented box core with no
/// rounding. Every query of the physics layer works on these.
struct WorldShape {
    enum class Kind : std::uint8_t { Sphere, Capsule, Box };

    Kind kind = Kind::Sphere;
    /// Sphere: `a` == `b` is the centre. Capsule: the segment between the two cap centres. Box: `a` is the
    /// centre.
    Vec3 a{0.0f}, b{0.0f};
    float radius = 0.0f;
    /// Box only: unit axes (columns) and half extents along them.
    glm::mat3 axes{1.0f};
    Vec3 half{0.0f};

    static WorldShape Sphere(const Vec3& centre, float radius);
    static WorldShape Capsule(const Vec3& a, const Vec3& b, float radius);
    static WorldShape Box(const Vec3& centre, const glm::mat3& axes, const Vec3& half);

    Bounds Aabb() const;
    /// The point of the solid nearest to `p` (`p` itself when inside).
    Vec3 ClosestPoint(const Vec3& p) const;
    /// True when `p` lies strictly inside.
    bool ContainsStrictly(const Vec3& p) const;
    /// First crossing of the surface by the ray `origin + t * dir` (`dir` of unit length) with
    /// 0 <= t <= maxDistance. A ray that starts inside the solid does not hit it.
    bool Raycast(const Vec3& origin, const Vec3& dir, float maxDistance, float& t, Vec3& normal) const;
};

/// Closest points between the cores of a segment-cored shape (`seg`: sphere or capsule, moved by
/// `offset`) and any shape. `gap` is the core distance less both radii (negative when they overlap);
/// `normal` points from `other` towards `seg` (unit; an arbitrary but fixed direction when the cores
/// meet); `point` is the point of `other`'s surface nearest to `seg`'s core.
struct ShapeContact {
    float gap = 0.0f;
    Vec3 normal{0.0f, 1.0f, 0.0f};
    Vec3 point{0.0f};
};
ShapeContact ContactOf(const WorldShape& seg, const Vec3& offset, const WorldShape& other);

/// True when the two solids share interior points (touching does not count).
bool Overlaps(const WorldShape& x, const WorldShape& y);

/// Sweep of a segment-cored shape `seg` whose radius is grown by `inflate`, moved by `motion` from
/// `offset`: the first fraction t in [0, 1] at which it touches `other`, with the contact. A shape that
/// already touches and is not approached (or is being left) is no hit; one already touched and
/// approached is hit at t = 0.
bool Sweep(const WorldShape& seg, const Vec3& offset, float inflate, const Vec3& motion, const WorldShape& other,
           float& t, ShapeContact& contact);

}  // namespace engine
