#include "game/track/Track.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/profile/Utils.h"
#include "game/track/TrackPiece.h"

namespace game {

Track* Track::instance = nullptr;

Track* Track::Instance() {
    if (!instance) instance = Utils::FindObject<Track>();
    return instance;
}

void Track::Awake() {
    instance = this;
    // Pieces are made once and reused; the chain itself comes with the track generator.
    engine::GameObject& root = gameObject().scene().CreateObject("TrackRoot", &transform());
    root.AddComponent<TrackPiece>();
    root.SetActive(false);
}

void Track::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Track::Restart() {
    for (TrackPiece* p : active_) {
        p->transform().SetPosition({0, -10000, 0});
        p->gameObject().SetActive(false);
    }
    active_.clear();
    runningOnTutorialTrack = false;
}

TrackPiece* Track::CreateTrackRoot(EnvType env) {
    engine::Transform* t = transform().Find("TrackRoot");
    if (!t) return nullptr;
    auto* piece = t->gameObject().GetComponent<TrackPiece>();
    piece->envType = env;
    t->SetPosition({0, 0, 0});
    t->gameObject().SetActive(true);
    active_.assign(1, piece);
    return piece;
}

void Track::LayTrackPieces() {}

void Track::DeactivateTrackPieces() {
    for (TrackPiece* p : active_) p->gameObject().SetActive(false);
    active_.clear();
}

void Track::LayEmptyPieces(float, float) {}

}  // namespace game
