/*
 * Borrows one pooled object while the owning track object is active, putting it at this object's
 * position, and gives it back on deactivation. Awake must have hooked the events first.
 */
#include "game/track/ObjPlaceholder.h"

#include "engine/scene/GameObject.h"
#include "game/track/SpawnPool.h"
#include "game/track/TrackObject.h"

namespace game {

void ObjPlaceholder::Awake() {
    pool = PoolManager::Pools[poolName];
    TrackObject& hooks = TrackObject::On(gameObject());
    hooks.OnActivate.AddForever([this] { OnActivate(); });
    hooks.OnDeactivate.AddForever([this] { OnDeactivate(); });
    transform().ReserveChildren(transform().childCount() + 1);  // the pooled object parented at each lay
}

void ObjPlaceholder::OnActivate() {
    if (!pool) return;
    obj = pool->GetObj();
    if (!obj) return;
    obj->SetParent(&transform(), true);
    obj->SetPosition(transform().position());
    obj->SetLocalRotation(engine::Quat(1, 0, 0, 0));
    TrackObject::On(obj->gameObject()).Activate();
}

void ObjPlaceholder::OnDeactivate() {
    // Empty when the lay found no pool or got no object. Clearing the pointer below makes a
    // repeated deactivation do nothing.
    if (!obj) return;
    TrackObject::On(obj->gameObject()).Deactivate();
    if (pool) pool->Put(obj);
    obj = nullptr;
}

}  // namespace game
