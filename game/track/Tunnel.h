#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace game {

class Game;
class TrackObject;
class TrackPiece;

/// A covered stretch of a piece (a mine tunnel, an underpass, a stair): its length and slope between a
/// start and an end marker, read as a height along it.
class Tunnel final : public engine::Component {
public:
    enum class TunnelType { Tunnel = 0, Upstair = 1, Downstair = 2, None = 3 };

    TunnelType type = TunnelType::Tunnel;
    Game* game = nullptr;
    float tunnelLength = 0;
    float slope = 0;
    engine::Transform* start = nullptr;
    engine::Transform* end = nullptr;
    engine::Transform* fadeInOut = nullptr;
    float angle = 27;

    /// Length and slope from the markers; without both, the length of the object's collider.
    void Awake() override;
    /// Height at distance z from the start (the end's height past the length).
    float GetYFromZ(float z) const;
    float GetDeltaY(float deltaZ) const { return slope * deltaZ; }
    /// The end's height; 0 without an end.
    float GetEndY() const;
    /// Waits one frame.
    engine::Routine FadeInOut(float startAt, float endAt, float distance);
};

/// Sets the lane of its piece's first checkpoint when the piece is laid (`id` 0 → lane 0, 1 → 2, 2 → 1,
/// 3 → 0; others change nothing): the revive inside a tunnel puts the runner in the lane the tunnel
/// leaves free. The piece keeps the lane for its rebuilt checkpoint list too.
class TunnelActivator final : public engine::Component {
public:
    int id = 0;
    TrackObject* to = nullptr;
    TrackPiece* tp = nullptr;

    void Awake() override;
    void OnActivate();
    /// The lane for an `id`, or -1 for none.
    static int LaneFor(int id);
};

}  // namespace game
