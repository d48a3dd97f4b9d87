#pragma once
#include <cstdint>

#include "engine/physics/Bounds.h"
#include "engine/physics/WorldPose.h"
#include "engine/physics/WorldShape.h"
#include "engine/scene/Component.h"

namespace engine {

class Physics;

/// Base of the solid and trigger volumes of the scene. A collider takes part in the physics world
/// (`Physics::Instance()` when it becomes enabled) while it is enabled on an active object, and follows
/// its object's transform (position, rotation, scale, parents), teleports included: every physics query
/// and pass reads the transforms as they are at that moment.
///
/// Trigger rules (see `Physics`): a pair of overlapping colliders of which at least one is a trigger
/// sends `OnTriggerEnter` once to the components of both objects, and `OnTriggerExit` once they stop
/// overlapping. Disabling a collider, deactivating its object or destroying it while it overlaps sends
/// no exit; becoming enabled again while overlapping sends a new enter. Colliders of one body (see
/// `attachedObject`) never pair with each other.
class Collider : public Component {
public:
    Collider() { MarkCollider(); }
    ~Collider() override;

    /// Centre of the shape in the object's local space.
    const Vec3& center() const { return center_; }
    void SetCenter(const Vec3& c);
    /// A trigger reports overlaps and never blocks a character controller.
    bool isTrigger() const { return trigger_; }
    void SetTrigger(bool on);

    /// The world-space box around the shape, as the transforms are now (disabled colliders too).
    Bounds bounds() const;
    /// The point of the solid nearest to `p` (`p` itself when inside).
    Vec3 ClosestPoint(const Vec3& p) const;
    /// The point of `bounds()` nearest to `p`.
    Vec3 ClosestPointOnBounds(const Vec3& p) const { return bounds().ClosestPoint(p); }
    /// The world-space shape, as the transforms are now.
    WorldShape worldShape() const;
    /// The body the collider belongs to: the nearest object at or above its own that carries a
    /// `CharacterController`, else its own object.
    GameObject& attachedObject() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// The layer pair table is read again for this collider at the next pass.
    void OnLayerChanged() override { ShapeChanged(); }

    /// Builds the world-space shape for this world pose of the object.
    virtual WorldShape BuildShape(const WorldPose& pose) const = 0;

protected:
    /// Shape parameters changed: the world picks them up at its next read.
    void ShapeChanged();
    /// Whether the collider belongs in the world while enabled and active.
    virtual bool participates() const { return true; }
    /// Joins or leaves the world after `participates()` changed.
    void RefreshRegistration();

private:
    friend class Physics;
    friend class CharacterController;
    static constexpr std::uint32_t kNoSlot = 0xFFFFFFFFu;
    void Join();
    void Leave();

    Physics* world_ = nullptr;
    std::uint32_t slot_ = kNoSlot;
    Vec3 center_{0.0f};
    bool trigger_ = false;
};

}  // namespace engine
