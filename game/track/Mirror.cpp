/*
 * Swaps an object's children left for right at random on each activation, then passes both the new
 * flip and the accumulated orientation to the checkpoints beneath.
 */
#include "game/track/Mirror.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "game/track/CheckPoint.h"
#include "game/track/TrackObject.h"

namespace game {

void Mirror::Awake() {
    children = transform().children();
    TrackObject::On(gameObject()).OnActivate.AddForever([this] { OnActivate(); });
}

void Mirror::OnActivate() {
    // The factor applies to the current positions, not the authored ones: draws of -1, +1, -1
    // leave the orientation at -1, -1, +1.
    const int s = engine::Random::RangeInt(0, 2) == 0 ? -1 : 1;
    for (engine::Transform* c : children) {
        engine::Vec3 p = c->localPosition();
        p.x *= static_cast<float>(s);
        c->SetLocalPosition(p);
    }
    // Flips add up over the lays; the lanes are worked out from the authored ones with the result.
    orientation_ *= s;
    // Must follow the update above, because the checkpoints receive the accumulated orientation.
    FollowCheckPoints(transform(), s);
}

// Descends until it meets a checkpoint on each branch and does not look below it.
void Mirror::FollowCheckPoints(engine::Transform& target, int flip) {
    for (engine::Transform* child : target.children()) {
        if (CheckPoint* cp = child->gameObject().GetComponent<CheckPoint>())
            cp->FollowMirror(flip, orientation_);
        else
            FollowCheckPoints(*child, flip);
    }
}

void Mirror::SetCheckPointFromChildren(engine::Transform& target, int factor) {
    for (engine::Transform* child : target.children()) {
        if (CheckPoint* cp = child->gameObject().GetComponent<CheckPoint>())
            cp->SetPointByMirror(factor);
        else
            SetCheckPointFromChildren(*child, factor);
    }
}

}  // namespace game
