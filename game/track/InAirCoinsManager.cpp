#include "game/track/InAirCoinsManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "game/powerups/Flypack.h"
#include "game/run/Character.h"
#include "game/track/SpawnPool.h"
#include "game/track/Track.h"
#include "game/track/TrackObject.h"
#include "game/track/TrackPiece.h"

namespace game {

void InAirCoinsManager::Awake() {
    flypack = Flypack::Instance();
    track = Track::Instance();
    pool = PoolManager::Pools.Find("Coin");
}

bool InAirCoinsManager::Placing() const {
    return std::any_of(placing_.begin(), placing_.end(), [this](const engine::RoutineHandle& h) { return IsRunning(h); });
}

void InAirCoinsManager::Spawn(float startZ, float length, float height) {
    if (!track) track = Track::Instance();
    if (!pool) pool = PoolManager::Pools.Find("Coin");
    curve = engine::AnimationCurve();
    alternateMoveCoins = false;
    const Character* runner = Character::Instance();
    StartPiece = runner ? runner->currentTrackPiece : nullptr;
    const float change = flypack ? flypack->characterChangeTrackLength : Flypack::kChangeTrackLength;
    const int lanes = track ? track->numberOfTracks : 3;
    auto laneX = [this](int lane) { return track ? track->GetTrackX(lane) : 30.0f * static_cast<float>(lane); };
    int lane = 1;
    for (float t = startZ; t < startZ + length; t += change + stayInTrackDistance) {
        curve.AddKey(t, laneX(lane));
        curve.AddKey(t + stayInTrackDistance, laneX(lane));
        lane = std::clamp(lane + engine::Random::RangeInt(-1, 2), 0, lanes - 1);
        curve.AddKey(t + stayInTrackDistance + change, laneX(lane));
    }
    placing_.push_back(StartRoutine(PlaceCoins(StartPiece, startZ, length, height), "PlaceCoins"));
}

engine::Routine InAirCoinsManager::PlaceCoins(TrackPiece* piece, float startZ, float length, float height) {
    // Lane x is counted from the left lane; the path line is the middle one.
    const float middle = track ? track->GetTrackX(1) : 30.0f;
    // A piece dropped under the trail (the branch not taken) may be laid again elsewhere: its end moves.
    float pieceEnd = piece ? piece->lastZ : 0.0f;
    for (float z = startZ; z < startZ + length; z += coinDistance) {
        for (;;) {
            if (!piece || piece->lastZ != pieceEnd) co_return;
            if (!(piece->lastZ < z)) {
                // A piece's path is made again once its next piece is laid (a piece laid again still holds
                // the path of its last place): until then there is no place on it.
                if (piece->NextTrackPiece) piece->EnsurePath();
                if (piece->NextTrackPiece && piece->GeneratedPath.size() >= 2) break;
                co_yield 0;
                continue;
            }
            if (piece->Alternate_NextTrackPiece && !alternateMoveCoins) {
                alternateMoveCoins = true;
                StartPiece = piece->Alternate_NextTrackPiece;
                placing_.push_back(StartRoutine(PlaceCoins(StartPiece, piece->lastZ, startZ + length - piece->lastZ, height),
                                                "PlaceCoins"));
            }
            if (!piece->NextTrackPiece) {
                co_yield 0;
                continue;
            }
            piece = piece->NextTrackPiece;
            pieceEnd = piece->lastZ;
        }
        if (piece->IsJunction()) {
            PlaceCoin(*piece, -middle, height, z, false);
            PlaceCoin(*piece, middle, height, z, true);
        } else {
            PlaceCoin(*piece, curve.Evaluate(z) - middle, height, z, false);
        }
        co_yield 0;
    }
}

void InAirCoinsManager::PlaceCoin(TrackPiece& piece, float x, float height, float z, bool alternate) {
    if (!pool) return;
    engine::Transform* coin = pool->GetObj();
    if (!coin) return;
    const engine::Vec3 point(piece.GetPosition(x, z, coin, alternate));
    // An absolute height: the road's own height under the trail does not count.
    coin->SetPosition({point.x, height, point.z});
    if (TrackObject* o = coin->gameObject().GetComponent<TrackObject>()) o->Activate();
    coins.push_back(coin);
}

void InAirCoinsManager::ReleaseCoins() {
    for (const engine::RoutineHandle& h : placing_)
        if (IsRunning(h)) StopRoutine(h);
    placing_.clear();
    // Dropped as a layout drops its coins, so that a coin laid again fades in from afar like the others.
    if (pool) pool->Drop(coins);
    coins.clear();
}

}  // namespace game
