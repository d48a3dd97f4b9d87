/*
 * Moves an object along with its master on each late update, through the transform that Awake has
 * to cache first.
 */
#include "game/profile/PointConstraint.h"

namespace game {

void PointConstraint::Awake() { transformCached = &transform(); }

void PointConstraint::LateUpdate() {
    if (!master || !transformCached) return;
    const engine::Vec3 target = master->position();
    transformCached->SetPosition(engine::Vec3(target.x, 0.0f, target.z));
    // Read only after the world move, which changes the local position too.
    engine::Vec3 local = transformCached->localPosition();
    local.y = 0.0f;
    transformCached->SetLocalPosition(local);
}

}  // namespace game
