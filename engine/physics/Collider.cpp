/*
 * Ties a collider to the physics world while it is enabled and takes part. `world_` is the switch:
 * when it is set, shape and bounds come from the world's refreshed proxy, otherwise they are built
 * from the transform on request.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

namespace engine {

Collider::~Collider() { Leave(); }

void Collider::SetCenter(const Vec3& c) {
    if (center_ == c) return;
    center_ = c;
    ShapeChanged();
}

void Collider::SetTrigger(bool on) {
    if (trigger_ == on) return;
    trigger_ = on;
    ShapeChanged();
}

// Nothing is needed outside the world, where the shape is built anew at each request.
void Collider::ShapeChanged() {
    if (world_) world_->MarkDirty(slot_);
}

WorldShape Collider::worldShape() const {
    if (world_) {
        world_->Refresh(slot_);
        return world_->proxies_[slot_].shape;
    }
    return BuildShape(WorldPose::Of(transform()));
}

Bounds Collider::bounds() const {
    if (world_) {
        world_->Refresh(slot_);
        return world_->proxies_[slot_].aabb;
    }
    return worldShape().Aabb();
}

Vec3 Collider::ClosestPoint(const Vec3& p) const { return worldShape().ClosestPoint(p); }

// The search starts at the collider's own object, so the nearest controller at or above it wins;
// with none, the object stands for itself.
GameObject& Collider::attachedObject() const {
    for (Transform* t = &transform(); t; t = t->parent())
        if (t->gameObject().GetComponent<CharacterController>()) return t->gameObject();
    return gameObject();
}

void Collider::OnEnable() { Join(); }
void Collider::OnDisable() { Leave(); }
void Collider::OnDestroy() { Leave(); }

void Collider::RefreshRegistration() {
    if (participates() && isActiveAndEnabled())
        Join();
    else
        Leave();
}

// Repeated calls are harmless, as a collider already in a world is not registered twice.
void Collider::Join() {
    if (world_ || !participates()) return;
    Physics::Instance().Register(*this);
}

void Collider::Leave() {
    if (world_) world_->Unregister(*this);
}

}  // namespace engine
