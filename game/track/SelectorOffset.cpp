/*
 * Packs the permitted offsets at the front of a small array, draws one, moves the object there and
 * passes the matching lane down to its checkpoints.
 */
#include "game/track/SelectorOffset.h"

#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "game/track/CheckPoint.h"

namespace game {

void SelectorOffset::ChooseRandomOffset() {
    float allowed[3];
    int count = 0;
    if (randomOffsets.left) allowed[count++] = -30.0f;
    if (randomOffsets.mid) allowed[count++] = 0.0f;
    if (randomOffsets.right) allowed[count++] = 30.0f;
    if (count == 0) return;
    // With only left and right allowed the array holds -30 and 30, so a draw of 1 gives x 30 and
    // lane 2.
    const float x = allowed[static_cast<std::size_t>(engine::Random::RangeInt(0, count))];
    engine::Vec3 p = transform().localPosition();
    p.x = x;
    transform().SetLocalPosition(p);
    const int lane = x < 0 ? 0 : (x > 0 ? 2 : 1);
    SetCheckPointFromChildren(transform(), lane);
}

void SelectorOffset::SetCheckPointFromChildren(engine::Transform& target, int lane) {
    for (engine::Transform* child : target.children()) {
        if (CheckPoint* cp = child->gameObject().GetComponent<CheckPoint>())
            cp->SetPointBySelectorOffset(lane);
        else
            SetCheckPointFromChildren(*child, lane);
    }
}

}  // namespace game
