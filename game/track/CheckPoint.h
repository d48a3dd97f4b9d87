#pragma once
#include <climits>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/track/TrackPiece.h"

namespace game {

/// Checkpoint candidates on a track object; their lanes follow the lane selector and mirror choices of
/// the randomizer pass, and the track draws one of them when the piece is laid. Lanes always stay within
/// 0-2: a mirror and a reset work from the lanes as authored, so nothing drifts from lay to lay.
class CheckPoint final : public engine::Component {
public:
    static constexpr int kNone = INT_MIN;

    std::vector<TrackPiece::TrackCheckPoint> points;
    /// The last lane or mirror factor applied; `kNone` when none.
    int parameter = kNone;

    /// Every point's lane becomes `lane` (the lane the selector moved the group to).
    void SetPointBySelectorOffset(int lane);
    /// Every point's lane becomes m × (lane − 1) + 1: m = −1 swaps lanes 0 and 2, m = 1 keeps them.
    void SetPointByMirror(int m);
    /// A mirror above flipped by `flip` and now stands at `orientation` (±1) from its authored
    /// arrangement: lanes a selector set in this lay flip with it; the others are the authored lanes
    /// mirrored by `orientation`.
    void FollowMirror(int flip, int orientation);
    /// Called when the piece is dropped: the authored lanes come back; then no parameter. Nothing when
    /// there is none.
    void Reset();
    /// One of `points`, drawn uniformly (a default point when there is none).
    TrackPiece::TrackCheckPoint GetRandomCheckPoint() const;

private:
    /// Takes the authored lanes at the first change.
    void KeepAuthored();
    std::optional<std::vector<int>> authored_;
    /// A selector set the lanes since the last reset.
    bool selected_ = false;
};

}  // namespace game
