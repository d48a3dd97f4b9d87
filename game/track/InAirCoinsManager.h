#pragma once
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace game {

class Flypack;
class SpawnPool;
class Track;
class TrackPiece;

/// The jetpack's coin trail: a weaving line of pooled coins at the flying height over the track ahead. The
/// lane follows a curve that holds a lane for `stayInTrackDistance` and then eases into a neighbouring one
/// (drawn at random) over the jetpack's lane-change length. Coins are placed one per frame (two on a
/// junction, one on each branch), waiting while the track is not yet laid that far, and all go back to the
/// pool when the flight ends.
class InAirCoinsManager final : public engine::Component {
public:
    float stayInTrackDistance = 60;
    float coinDistance = 30;
    SpawnPool* pool = nullptr;
    std::vector<engine::Transform*> coins;
    /// Lane x (from the left lane) over track z.
    engine::AnimationCurve curve;
    Flypack* flypack = nullptr;
    Track* track = nullptr;
    /// The one branch routine of this trail was started.
    bool alternateMoveCoins = false;
    TrackPiece* StartPiece = nullptr;

    void Awake() override;

    /// Starts a trail from track z `startZ` over `length` at world height `height`.
    void Spawn(float startZ, float length, float height);
    /// Stops the placing routines and gives every placed coin back to the pool.
    void ReleaseCoins();
    /// Routines still placing coins.
    bool Placing() const;

    /// The placing routine over the chain from `piece` (exposed for tests).
    engine::Routine PlaceCoins(TrackPiece* piece, float startZ, float length, float height);

private:
    void PlaceCoin(TrackPiece& piece, float x, float height, float z, bool alternate);
    std::vector<engine::RoutineHandle> placing_;
};

}  // namespace game
