#include "game/track/Tunnel.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/run/Game.h"
#include "game/track/TrackObject.h"
#include "game/track/TrackPiece.h"

namespace game {

void Tunnel::Awake() {
    game = gameObject().scene().FindObjectOfType<Game>(true);
    if (!start || !end) {
        const engine::Collider* c = GetComponent<engine::Collider>();
        tunnelLength = c ? c->bounds().size().z : 0.0f;
        return;
    }
    const engine::Vec3 a = start->position(), b = end->position();
    tunnelLength = b.z - a.z;
    slope = b.z != a.z ? (b.y - a.y) / (b.z - a.z) : 0.0f;
}

float Tunnel::GetYFromZ(float z) const {
    if (!start || !end) return 0;
    return z < tunnelLength ? slope * z + start->position().y : end->position().y;
}

float Tunnel::GetEndY() const { return end ? end->position().y : 0.0f; }

engine::Routine Tunnel::FadeInOut(float, float, float) { co_await engine::WaitNextFrame{}; }

int TunnelActivator::LaneFor(int id) {
    switch (id) {
        case 0: return 0;
        case 1: return 2;
        case 2: return 1;
        case 3: return 0;
        default: return -1;
    }
}

void TunnelActivator::Awake() {
    tp = GetComponentInParent<TrackPiece>();
    to = &TrackObject::On(gameObject());
    to->OnActivate.AddForever([this] { OnActivate(); });
}

void TunnelActivator::OnActivate() {
    const int lane = LaneFor(id);
    if (lane < 0 || !tp) return;
    // Written now into the list the piece holds, and kept so that the list rebuilt after the activations
    // (from the piece's checkpoint components) carries it too; a piece without checkpoints has no entry.
    tp->tunnelCheckPointLane = lane;
    if (!tp->CheckPoints.empty()) tp->CheckPoints.front().TrackNumber = lane;
}

}  // namespace game
