/*
 * Copies one coordinate from a source object to a target each frame, and stops when either is
 * missing or gone.
 */
#include "game/run/SyncPositionHelper.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace game {

void SyncPositionHelper::Start() {
    if (!fromObject || !toObject) {
        SetEnabled(false);
        return;
    }
    from_ = &fromObject->transform();
    to_ = &toObject->transform();
    fromId_ = fromObject->id();
    toId_ = toObject->id();
}

void SyncPositionHelper::LateUpdate() {
    if (!from_) return;
    const engine::Scene& scene = gameObject().scene();
    if (!scene.FindById(fromId_) || !scene.FindById(toId_)) {
        engine::Log::Warning("SyncPositionHelper: an object it follows or moves is gone; it stops", &gameObject());
        // With from_ null, later calls return at the top even if the component is enabled again,
        // so the stale pointers are not used.
        from_ = to_ = nullptr;
        SetEnabled(false);
        return;
    }
    const engine::Vec3 target = to_->position();
    to_->SetPosition({from_->position().x, target.y, target.z});
}

}  // namespace game
