/*
 * Lays a straight row of pooled objects when the owning track object is activated and gives them
 * back when it is deactivated. Awake looks up the pool, hooks both events and reserves room; each
 * lay counts the objects afresh from the current length and spacing. The list of held objects
 * links laying, removal and the visibility switch.
 */
#include "game/track/ObjLine.h"

#include "engine/physics/Collider.h"
#include "engine/render/RenderComponent.h"
#include "engine/scene/GameObject.h"
#include "game/track/SpawnPool.h"
#include "game/track/TrackObject.h"

namespace game {

int ObjLine::CountFor(float length, float spacing) {
    // A line with no spacing holds its first object only.
    if (!(spacing > 0)) return length > 0 ? 1 : 0;
    // Counts the offsets strictly below the length: 100 with spacing 15 gives 0 to 90, seven
    // objects, while a length of 90 gives six.
    int n = 0;
    for (float s = 0; s < length; s += spacing) ++n;
    return n;
}

void ObjLine::Awake() {
    objPool = PoolManager::Pools[poolName];
    TrackObject& hooks = TrackObject::On(gameObject());
    hooks.OnActivate.AddForever([this] { OnActivate(); });
    hooks.OnDeactivate.AddForever([this] { RemoveCoins(); });
    // The line's objects are parented here at each lay: room for them now, not on the track.
    const auto n = static_cast<std::size_t>(CountFor(length, objSpacing));
    activeObjs.reserve(n);
    transform().ReserveChildren(transform().childCount() + n);
}

void ObjLine::OnActivate() {
    if (!objPool) return;
    const int n = CountFor(length, objSpacing);
    const engine::Vec3 start = transform().position(), forward = transform().forward();
    for (int i = 0; i < n; ++i) {
        engine::Transform* t = objPool->GetObj();
        // When the pool has nothing more to give, the line stays shorter; what was laid is already
        // in the list and is returned as usual.
        if (!t) return;
        t->SetParent(&transform(), true);
        t->SetPosition(start + forward * (static_cast<float>(i) * objSpacing));
        t->SetLocalRotation(engine::Quat(1, 0, 0, 0));
        if (TrackObject* o = t->gameObject().GetComponent<TrackObject>()) o->Activate();
        activeObjs.push_back(t);
    }
}

void ObjLine::RemoveCoins() {
    if (objPool) objPool->Drop(activeObjs);
    activeObjs.clear();
}

void ObjLine::ToggleCoinVisibility(bool active) {
    std::vector<engine::RenderComponent*> renderers;
    std::vector<engine::Collider*> colliders;
    for (engine::Transform* t : activeObjs) {
        renderers.clear();
        colliders.clear();
        t->gameObject().GetComponentsInChildren(renderers, true);
        t->gameObject().GetComponentsInChildren(colliders, true);
        for (engine::RenderComponent* r : renderers) r->SetEnabled(active);
        for (engine::Collider* c : colliders) c->SetEnabled(active);
    }
}

}  // namespace game
