#pragma once
#include "engine/scene/Component.h"

namespace engine {
class Collider;
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace game {

class Glow;
class PickupParticles;

/// Base of everything the runner collects on the track: a trigger collider, a mesh and usually a halo.
/// The track object of its scene object shows it and makes it collectable when laid (`OnActivate`) and
/// hides it when dropped (`OnDeactivate`); the runner's collision rules hand a pickup it touches to
/// `NotifyPickup` with the runner's pickup effects, whatever else is going on (sprint included). Once
/// taken it stays hidden and uncollectable until its track object is activated again.
class IPickup : public engine::Component {
public:
    /// The trigger the runner enters; may be absent.
    engine::Collider* pickupCollider = nullptr;
    /// May be absent.
    engine::MeshRenderer* meshRenderer = nullptr;
    /// May be absent.
    Glow* glow = nullptr;
    /// The object holding a visual of several parts, shown and hidden with the pickup; may be absent.
    engine::GameObject* visualRoot = nullptr;
    /// Whether a notification is acted upon.
    bool canPickup = false;

    /// Takes the object's track object (adding one) and follows its activation and deactivation.
    void Awake() override;

    /// Object active, visible, collectable (the jetpack's head-start pickups).
    virtual void Activate();
    /// Invisible, object inactive, not collectable.
    virtual void Deactivate();
    /// Laid: collider on, visible, collectable.
    virtual void OnActivate();
    /// Dropped: invisible, collider off, not collectable.
    virtual void OnDeactivate();
    /// The runner took it: the base closes the collider and hides it. `effects` may be none.
    virtual void NotifyPickup(PickupParticles* effects);

    /// The mesh renderer's enabled flag, the visual's object and the halo's visibility (each when present).
    void SetVisible(bool visible);
};

}  // namespace game
