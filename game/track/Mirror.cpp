#include "game/track/Mirror.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "game/track/TrackObject.h"

namespace game {

void Mirror::Awake() {
    children = transform().children();
    TrackObject::On(gameObject()).OnActivate.AddForever([this] { OnActivate(); });
}

void Mirror::OnActivate() {
    const float s = engine::Random::RangeInt(0, 2) == 0 ? -1.0f : 1.0f;
    for (engine::Transform* c : children) {
        engine::Vec3 p = c->localPosition();
        p.x *= s;
        c->SetLocalPosition(p);
    }
}

}  // namespace game
