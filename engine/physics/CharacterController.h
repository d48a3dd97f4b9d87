#pragma once
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/ControllerColliderHit.h"

namespace engine {

/// Which sides of a controller's capsule touched something during its last move (bit flags).
enum class CollisionFlags : unsigned { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
/// True when `flags` holds every bit of `bit`.
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags bit) { return (flags & bit) == bit; }

/// An upright capsule moved by explicit displacements (`Move`) that stops at solid colliders and slides
/// along them. It is also a collider of its own object, solid unless made a trigger, so triggers see it.
///
/// Shape: a capsule of `height` (caps included) and `radius` around `center` (local space, turned and
/// scaled with the object), whose axis stays along world up whatever the object's rotation; height
/// follows the object's y scale, radius the larger of its x and z scales.
///
/// Move rules:
///  - The controller keeps `skinWidth` of clearance from solid surfaces: it stops where its capsule,
///    grown by the skin, would touch one, and a surface within the skin counts as touched. Starting
///    inside a solid, it is first pushed out along the shortest way, and that solid counts as touched.
///  - The move is made in three legs: up (the upward part, plus `stepOffset` when the last move ended
///    on ground and there is a sideways part), sideways (sliding along what it meets), down (the
///    downward part, plus the step taken up). So a ledge up to `stepOffset` high is climbed.
///  - A touched surface whose normal leans more than `slopeLimit` degrees from up blocks the sideways
///    leg like a wall (it cannot be climbed); on a walkable surface the down leg stops without sliding.
///  - A contact is Below when it lies on the lower cap (its normal leans up), Above on the upper cap,
///    Sides otherwise. `isGrounded` is whether the last move touched Below.
///  - Solid colliders of its own body (`Collider::attachedObject`), triggers, and all colliders while
///    `detectCollisions` is off, are passed through.
///  - After the move, trigger overlaps are worked out (see `Physics`) and `OnControllerColliderHit` is
///    called on every component of the controller's object once for each solid collider touched.
class CharacterController : public Collider {
public:
    ~CharacterController() override;

    /// Local units, default 0.5.
    float radius() const { return radius_; }
    void SetRadius(float r);
    /// End to end, caps included; local units, default 2.
    float height() const { return height_; }
    void SetHeight(float h);
    /// Highest ledge climbed without jumping, in world units (default 0.3); at most the height.
    float stepOffset() const { return stepOffset_; }
    void SetStepOffset(float s) { stepOffset_ = s; }
    /// Clearance kept from solid surfaces, in world units (default 0.08).
    float skinWidth() const { return skinWidth_; }
    void SetSkinWidth(float s) { skinWidth_ = s; }
    /// Steepest walkable slope in degrees (default 45).
    float slopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float degrees) { slopeLimit_ = degrees; }
    /// Off: moves pass through everything and the controller leaves the physics world (no triggers, no
    /// ray hits, no blocking of other controllers) until it is switched on again.
    bool detectCollisions() const { return detectCollisions_; }
    void SetDetectCollisions(bool on);

    /// Moves the object by `motion` (world units), blocked and deflected by solid colliders. Disabled
    /// or on an inactive object: does nothing and answers None, leaving the last move's state.
    CollisionFlags Move(const Vec3& motion);
    /// Flags of the last move.
    CollisionFlags collisionFlags() const { return flags_; }
    bool isGrounded() const { return HasFlag(flags_, CollisionFlags::Below); }
    /// Displacement actually made by the last move divided by the frame's delta time (zero when the
    /// delta time is zero).
    const Vec3& velocity() const { return velocity_; }

    void Awake() override;
    void OnDestroy() override;
    WorldShape BuildShape(const WorldPose& pose) const override;

protected:
    bool participates() const override { return detectCollisions_; }

private:
    friend class Physics;

    Physics* bodyWorld_ = nullptr;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float stepOffset_ = 0.3f;
    float skinWidth_ = 0.08f;
    float slopeLimit_ = 45.0f;
    bool detectCollisions_ = true;
    CollisionFlags flags_ = CollisionFlags::None;
    Vec3 velocity_{0.0f};
    /// Changes of this object's transform that the world's last sync took in.
    std::uint64_t seenChanges_ = 0;
};

}  // namespace engine
